#include "printing/AfficheDrawing.h"

#include "printing/AfficheValues.h"
#include "printing/LayoutPortraitSlots.h"
#include "printing/PrintSettings.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <numbers>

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

double advance(const PageCanvas& canvas, const QString& text) {
  return QFontMetricsF(platform::pageQFont(canvas.style().font)).horizontalAdvance(text);
}

// One line centred in its band; an empty line draws nothing. A line wider than its band
// is drawn smaller until it fits, down to the smallest type, rather than cut at the edges: the organiser
// types the lines without seeing how wide they print, and a large poster's sizes leave room for a few words
// only. What does not fit even then is cut short with "…"; true when so.
bool band(PageCanvas& canvas, const QString& text, int left, int right, int top, int bottom) {
  if (text.isEmpty()) return false;
  const double points = canvas.style().font.points;
  const double width = advance(canvas, text);
  if (width > right - left)
    canvas.setFontSize(std::max(platform::kSmallestPoints, points * 0.97 * (right - left) / width));
  canvas.textRect(QRect(left, top, right - left, bottom - top), text);
  canvas.setFontSize(platform::kSmallestPoints);
  const bool cut = advance(canvas, text) > right - left;
  canvas.setFontSize(points);
  return cut;
}

// One line of the small poster's banner from `start`, rising to the right. A line whose slant
// would leave the `poster` (its bands' margins) on the right or at the top is drawn smaller,
// down to the smallest type, and cut short with "…" where even that does not fit; true when so.
bool bannerLine(PageCanvas& canvas, const QString& text, QPoint start, const QRect& poster) {
  constexpr int kTenths = 342;
  const double slant = kTenths / 10.0 * std::numbers::pi / 180, rise = std::sin(slant), run = std::cos(slant);
  const double points = canvas.style().font.points;
  // The longest line that stays on the poster at the canvas's size: its far end and the
  // depth of its line reach right, its far end up.
  const auto room = [&] {
    const double depth = QFontMetricsF(platform::pageQFont(canvas.style().font)).height();
    return std::min((poster.right() - start.x() - depth * rise) / run, (start.y() - poster.top()) / rise);
  };
  while (canvas.style().font.points > platform::kSmallestPoints && advance(canvas, text) > room())
    canvas.setFontSize(std::max(platform::kSmallestPoints, canvas.style().font.points - 0.5));
  const bool cut = advance(canvas, text) > room();
  const QString shown =
      cut ? QFontMetricsF(platform::pageQFont(canvas.style().font)).elidedText(text, Qt::ElideRight, room())
          : text;
  canvas.rotatedText(start.x(), start.y(), shown, kTenths);
  canvas.setFontSize(points);
  return cut;
}

} // namespace

int drawSmallPoster(PageCanvas& canvas, const QStringList& v, int X, int Y, const QStringList& fonts) {
  Q_ASSERT(v.size() == ValueCount);
  const int l = X + 200, r = X + 8800;
  int cut = 0;
  zoneFont(canvas, v, LHCBXCL, LHCBXFT, sizeOf(v[LHTT]), LHTG, fonts);
  cut += band(canvas, v[LH1], l, r, Y + 200, Y + 1400);
  cut += band(canvas, v[LH2], l, r, Y + 1400, Y + 2600);
  zoneFont(canvas, v, LTCBXCL, LTCBXFT, sizeOf(v[LTTT]), LTTG, fonts);
  cut += band(canvas, v[LT1], l, r, Y + 2800, Y + 3600);
  cut += band(canvas, v[LT2], l, r, Y + 3800, Y + 4600);
  zoneFont(canvas, v, LMCBXCL, LMCBXFT, sizeOf(v[LMTT]), LMTG, fonts);
  const int middle[] = {4700, 5400, 6000, 6700, 7400, 8100, 8800, 9500, 10200};
  for (int i = 0; i < 8; ++i)
    cut += band(canvas, v[LM1 + i], l, r, Y + middle[i], Y + middle[i + 1]);

  if (v[TDAFF] == QLatin1String("oui")) {
    const bool high = v[TDPOS] == QLatin1String("ht");
    if (high || v[TDPOS] == QLatin1String("bs")) {
      zoneFont(canvas, v, TDCBXCL, TDCBXFT, 14, TDTG, fonts);
      const QRect poster(QPoint(l, Y + 200), QPoint(r, Y + 12000));
      cut += bannerLine(canvas, v[TD1], QPoint(X + 300, Y + (high ? 5700 : 7200)), poster);
      cut += bannerLine(canvas, v[TD2], QPoint(X + 300, Y + (high ? 6500 : 8000)), poster);
    }
  }
  // Back to an upright Arial, banner or not.
  canvas.setFont(QStringLiteral("Arial"), 14, canvas.style().font.bold);

  zoneFont(canvas, v, LBCBXCL, LBCBXFT, sizeOf(v[LBTT]), LBTG, fonts);
  cut += band(canvas, v[LB1], l, r, Y + 10300, Y + 11150);
  cut += band(canvas, v[LB2], l, r, Y + 11150, Y + 12000);
  return cut;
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

int layoutSmallPosters(platform::PageDocument& doc, const QStringList& ValSl, int QteP,
                       const CardLayoutContext& context) {
  const QStringList fonts = installedFonts();
  int cut = 0;
  printing::cardlayout::layoutPortraitSlots(doc, QteP, 4, context, [&](PageCanvas& canvas, int, int slot) {
    const int X = slot % 2 == 0 ? 1500 : 10500;
    const int Y = slot < 2 ? 3000 : 15000;
    canvas.setPenWidth(platform::mm(0.2));
    cropMarks(canvas, X, Y);
    canvas.setPenWidth(platform::mm(0.5));
    cut = drawSmallPoster(canvas, ValSl, X, Y, fonts);
  });
  return cut;
}

void layoutLargePosters(platform::PageDocument& doc, const QStringList& ValSl, int QteP,
                        const CardLayoutContext& context) {
  const QStringList fonts = installedFonts();
  printing::cardlayout::layoutPortraitSlots(doc, QteP, 1, context, [&](PageCanvas& canvas, int, int) {
    drawLargePoster(canvas, ValSl, 0, -500, fonts);
  });
}

} // namespace printing::affiche
