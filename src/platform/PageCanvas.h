#pragma once

#include "platform/PrinterSetup.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QTransform>

#include <optional>
#include <vector>

// What the layouts draw on a page, recorded rather than painted: every operation keeps
// its place in page units (0.01 mm from the page's top-left corner) and the pen, brush
// and font in force, so one page can be painted on any device and tests can read the
// positions back without looking at pixels.
namespace platform {

// Point sizes become page units here, never on the device: 1 pt = 2540/72 units.
int pointsToUnits(double points);
// The smallest type a page prints: smaller no longer reads at arm's length.
inline constexpr double kSmallestPoints = 6;
// Millimetres to page units.
constexpr int mm(double millimetres) { return int(millimetres * 100 + (millimetres < 0 ? -0.5 : 0.5)); }

struct PageFont {
  QString family = QStringLiteral("Arial");
  double points = 8;
  bool bold = false;
  QColor colour = Qt::black;
  bool operator==(const PageFont&) const = default;
};

// The Qt font of a page font, sized in page units (Arial is drawn with Liberation Sans).
QFont pageQFont(const PageFont& font);

struct PageStyle {
  QColor pen = Qt::black;
  int penWidth = 10; // units
  QColor brush = Qt::white;
  bool brushClear = false; // shapes are outlined only
  PageFont font;
  bool operator==(const PageStyle&) const = default;
};

struct PageOp {
  enum Kind : unsigned char {
    Rectangle,   // outlined with the pen, filled with the brush unless it is clear
    FillRect,    // the brush only
    Line,        // from (left, top) to (right, bottom)
    DottedLine,  // the same, dotted
    Text,        // reference corner (left, top): the top-left of the text line
    TextInRect,  // centred on one line inside the rectangle, its width in `a`
    TabbedText,  // at (left, top); tabs go to origin + k * tabWidth
    RotatedText, // reference corner (left, top), counter-clockwise by angle tenths of a degree
    Picture,     // image index, fitted into the rectangle (proportional, centred, never enlarged)
    Ean13,       // 13 digits filling the rectangle, module width in `a`, `b` 900 when turned upright;
                 // a rectangle short of the full height shortens the bars
  };
  Kind kind;
  int left, top, right, bottom;
  int style; // index into the document's styles
  int a = 0; // angle, tab width, module width or image index
  int b = 0; // tab origin
  QString text;
  QRect rect() const { return QRect(left, top, right - left, bottom - top); }
};

struct Page {
  QSize size; // units, oriented
  std::vector<PageOp> ops;
  QSize frame; // what the operations are drawn in: the paper, or an A4 page fitted onto it
  // The ink of the page in its frame, where the frame as fitted would put some of it on
  // the unprinted edge; empty otherwise.
  QRect inkOverEdge;
  // The card each code of the page was drawn for, in the order of the codes.
  std::vector<QRect> codeCards;
  // The edge of the paper its printer leaves white, in units (kUnprintedEdge or more).
  int edge = kUnprintedEdge;

  // From the frame to the paper: none when the frame fits, otherwise scaled uniformly to
  // fit and centred; a page with ink over the unprinted edge is shrunk and moved the least
  // that keeps its ink off that edge.
  QTransform toPaper() const;
};

class PageDocument;

// Drawing on the open page of a document. Each page starts with the default style.
class PageCanvas {
public:
  explicit PageCanvas(PageDocument& document) : document_(document) {}

  const PageStyle& style() const { return style_; }
  void resetStyle() { style_ = PageStyle{}; }
  void setPenColour(const QColor& colour) { style_.pen = colour; }
  void setPenWidth(int units) { style_.penWidth = units; }
  void setBrush(const QColor& colour) { style_.brush = colour, style_.brushClear = false; }
  void setBrushClear() { style_.brushClear = true; }
  void setFont(const QString& family, double points, bool bold);
  void setFontSize(double points) { style_.font.points = points; }
  void setFontBold(bool bold) { style_.font.bold = bold; }
  void setFontColour(const QColor& colour) { style_.font.colour = colour; }

  void rectangle(const QRect& r);
  void fillRect(const QRect& r);
  void line(int x1, int y1, int x2, int y2);
  void dottedLine(int x1, int y1, int x2, int y2);
  // Centred on one line in `r`. A text wider than `r` is set smaller, down to 6 pt, and then
  // cut short with "…": no text runs out of its box or is clipped by it.
  void textRect(const QRect& r, const QString& text);
  // The same with the text no wider than `widest`, still centred in `r`: what keeps it
  // off ink that overlaps the box's ends.
  void textRect(const QRect& r, const QString& text, int widest);
  void tabbedText(int x, int y, const QString& text, int tabWidth, int tabOrigin);
  void rotatedText(int x, int y, const QString& text, int angleTenths);
  void picture(const QRect& r, const QImage& image);
  // An EAN-13 symbol wanted at (left, top). With the rectangle of its `card`, the page moves it
  // when it is finished to the nearest place about the card where it covers no other ink,
  // turning it upright into a margin when nothing else is free, or leaves it out.
  void ean13(int left, int top, const QString& digits13, int moduleWidth, const QRect& card = {});

  // Height of `text` in the current font, in page units (ascent plus descent).
  int textHeight(const QString& text) const;
  // Width of `text` in the current font, in page units.
  int textWidth(const QString& text) const;
  // From the top of a line of the current font to its baseline, in page units.
  int textAscent() const;

private:
  const QFontMetricsF& metrics() const;
  void add(PageOp::Kind kind, int l, int t, int r, int b, QString text = {}, int a = 0, int bArg = 0);
  PageDocument& document_;
  PageStyle style_;
  // Width of `text` in the current font, unrounded: layouts write the same few texts again
  // and again (the cell numbers), so widths are kept by font.
  double advance(const QString& text) const;
  struct MeasuredFont {
    PageFont font;
    QFontMetricsF metrics;
    QHash<QString, double> widths;
  };
  // The fonts measured lately: layouts alternate between a few.
  mutable std::vector<MeasuredFont> measured_;
  MeasuredFont& measured() const;
};

// The next tab position strictly after `x` on the grid origin + k * width.
int nextTabStop(int x, int width, int origin);

} // namespace platform
