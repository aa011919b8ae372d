#include "printing/AfficheDrawing.h"

#include "printing/AfficheValues.h"
#include "printing/LayoutPortraitSlots.h"
#include "printing/PrintSettings.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>

using platform::PageCanvas;

namespace printing::affiche {

QStringList installedFonts() {
  QStringList fonts = QFontDatabase::families();
  // The default is always offered: it is drawn with its metric twin when not installed.
  if (!fonts.contains(QStringLiteral("Arial"))) {
    fonts << QStringLiteral("Arial");
    fonts.sort(Qt::CaseInsensitive);
  }
  return fonts;
}

QString fontFamily(const QString& stored, const QStringList& fonts) {
  const QString defaultFamily = QStringLiteral("Arial");
  bool number = false;
  const int position = stored.toInt(&number);
  if (number) return position >= 0 && position < fonts.size() ? fonts[position] : defaultFamily;
  return fonts.contains(stored) ? stored : defaultFamily;
}

QColor colourOf(const QString& stored) {
  bool number = false;
  const int position = stored.toInt(&number);
  return number && position >= 0 && position < int(TabCouleurs.size()) ? TabCouleurs[position].colour
                                                                       : QColor(Qt::black);
}

namespace {

// The zone's font, colour, size and weight; a weight other than "oui" or "non" stays.
void zoneFont(PageCanvas& canvas, const QStringList& v, int colour, int font, double points, int bold,
              const QStringList& fonts) {
  canvas.setFont(fontFamily(v[font], fonts), points, canvas.style().font.bold);
  canvas.setFontColour(colourOf(v[colour]));
  if (v[bold] == QLatin1String("oui")) canvas.setFontBold(true);
  if (v[bold] == QLatin1String("non")) canvas.setFontBold(false);
}

double sizeOf(const QString& stored) { return stored.trimmed().toDouble(); }

// One line centred in its band; an empty line draws nothing. A line wider than its band
// is drawn smaller until it fits, down to the smallest type, rather than cut at the edges: the organiser
// types the lines without seeing how wide they print, and a large poster's sizes leave room for a few words
// only.
void band(PageCanvas& canvas, const QString& text, int left, int right, int top, int bottom) {
  if (text.isEmpty()) return;
  const double points = canvas.style().font.points;
  const double width = QFontMetricsF(platform::pageQFont(canvas.style().font)).horizontalAdvance(text);
  if (width > right - left)
    canvas.setFontSize(std::max(platform::kSmallestPoints, points * 0.97 * (right - left) / width));
  canvas.textRect(QRect(left, top, right - left, bottom - top), text);
  canvas.setFontSize(points);
}

} // namespace

void drawSmallPoster(PageCanvas& canvas, const QStringList& v, int X, int Y, const QStringList& fonts) {
  Q_ASSERT(v.size() == ValueCount);
  const int l = X + 200, r = X + 8800;
  zoneFont(canvas, v, LHCBXCL, LHCBXFT, sizeOf(v[LHTT]), LHTG, fonts);
  band(canvas, v[LH1], l, r, Y + 200, Y + 1400);
  band(canvas, v[LH2], l, r, Y + 1400, Y + 2600);
  zoneFont(canvas, v, LTCBXCL, LTCBXFT, sizeOf(v[LTTT]), LTTG, fonts);
  band(canvas, v[LT1], l, r, Y + 2800, Y + 3600);
  band(canvas, v[LT2], l, r, Y + 3800, Y + 4600);
  zoneFont(canvas, v, LMCBXCL, LMCBXFT, sizeOf(v[LMTT]), LMTG, fonts);
  const int middle[] = {4700, 5400, 6000, 6700, 7400, 8100, 8800, 9500, 10200};
  for (int i = 0; i < 8; ++i)
    band(canvas, v[LM1 + i], l, r, Y + middle[i], Y + middle[i + 1]);

  if (v[TDAFF] == QLatin1String("oui")) {
    const bool high = v[TDPOS] == QLatin1String("ht");
    if (high || v[TDPOS] == QLatin1String("bs")) {
      zoneFont(canvas, v, TDCBXCL, TDCBXFT, 14, TDTG, fonts);
      canvas.rotatedText(X + 300, Y + (high ? 5700 : 7200), v[TD1], 342);
      canvas.rotatedText(X + 300, Y + (high ? 6500 : 8000), v[TD2], 342);
    }
  }
  // Back to an upright Arial, banner or not.
  canvas.setFont(QStringLiteral("Arial"), 14, canvas.style().font.bold);

  zoneFont(canvas, v, LBCBXCL, LBCBXFT, sizeOf(v[LBTT]), LBTG, fonts);
  band(canvas, v[LB1], l, r, Y + 10300, Y + 11150);
  band(canvas, v[LB2], l, r, Y + 11150, Y + 12000);
}

void drawLargePoster(PageCanvas& canvas, const QStringList& v, int X, int Y, const QStringList& fonts) {
  Q_ASSERT(v.size() == ValueCount);
  const int l = X + 700, r = X + 20500;
  zoneFont(canvas, v, LHCBXCL, LHCBXFT, sizeOf(v[LHTT]) + 100, LHTG, fonts);
  band(canvas, v[LH1], l, r, Y + 1000, Y + 5800);
  band(canvas, v[LH2], l, r, Y + 6000, Y + 10800);
  zoneFont(canvas, v, LTCBXCL, LTCBXFT, sizeOf(v[LTTT]) + 75, LTTG, fonts);
  band(canvas, v[LT1], l, r, Y + 10800, Y + 14800);
  band(canvas, v[LT2], l, r, Y + 14800, Y + 18800);
  zoneFont(canvas, v, LMCBXCL, LMCBXFT, sizeOf(v[LMTT]) + 85, LMTG, fonts);
  band(canvas, v[LM1], l, r, Y + 18800, Y + 22800);
  band(canvas, v[LM2], l, r, Y + 22800, Y + 26800);
  zoneFont(canvas, v, LBCBXCL, LBCBXFT, sizeOf(v[LBTT]) + 40, LBTG, fonts);
  band(canvas, v[LB1], l, r, Y + 26800, Y + 29400);
}

namespace {

// Crosses of 8 x 10 mm on the four corners of the small poster at (X, Y).
void cropMarks(PageCanvas& canvas, int X, int Y) {
  for (int y : {Y, Y + 12000}) {
    canvas.line(X - 400, y, X + 400, y);
    canvas.line(X + 8600, y, X + 9400, y);
  }
  for (int x : {X, X + 9000}) {
    canvas.line(x, Y - 500, x, Y + 500);
    canvas.line(x, Y + 11500, x, Y + 12500);
  }
}

} // namespace

void layoutSmallPosters(platform::PageDocument& doc, const QStringList& ValSl, int QteP,
                        const CardLayoutContext& context) {
  const QStringList fonts = installedFonts();
  printing::cardlayout::layoutPortraitSlots(doc, QteP, 4, context, [&](PageCanvas& canvas, int, int slot) {
    const int X = slot % 2 == 0 ? 1500 : 10500;
    const int Y = slot < 2 ? 3000 : 15000;
    canvas.setPenWidth(platform::mm(0.2));
    cropMarks(canvas, X, Y);
    canvas.setPenWidth(platform::mm(0.5));
    drawSmallPoster(canvas, ValSl, X, Y, fonts);
  });
}

void layoutLargePosters(platform::PageDocument& doc, const QStringList& ValSl, int QteP,
                        const CardLayoutContext& context) {
  const QStringList fonts = installedFonts();
  printing::cardlayout::layoutPortraitSlots(doc, QteP, 1, context, [&](PageCanvas& canvas, int, int) {
    drawLargePoster(canvas, ValSl, 0, -500, fonts);
  });
}

} // namespace printing::affiche
