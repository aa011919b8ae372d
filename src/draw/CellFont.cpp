#include "draw/CellFont.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>

namespace draw {

namespace {

constexpr int kSmallestPixels = 6; // below this no number reads anyway

bool fits(const QFont& font, const QSizeF& room, const QString& text) {
  const QFontMetricsF metrics(font);
  return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
}

} // namespace

QFont fontForCell(const QFont& wanted, const QSize& cell, const QString& text) {
  const QSizeF room(cell.width() * 0.9 - 8, cell.height() * 0.9);
  if (fits(wanted, room, text)) return wanted;
  const QFontMetricsF metrics(wanted);
  const double scale = std::min(room.width() / std::max(1.0, metrics.horizontalAdvance(text)),
                                room.height() / std::max(1.0, metrics.height()));
  // Metrics do not scale exactly with the size: start from the proportion, then step to
  // the largest size that fits.
  const int wantedPixels = QFontInfo(wanted).pixelSize();
  const auto sized = [&wanted](int pixels) {
    QFont font = wanted;
    font.setPixelSize(pixels);
    return font;
  };
  int pixels = std::clamp(static_cast<int>(wantedPixels * scale), kSmallestPixels, wantedPixels);
  while (pixels > kSmallestPixels && !fits(sized(pixels), room, text))
    --pixels;
  while (pixels + 1 < wantedPixels && fits(sized(pixels + 1), room, text))
    ++pixels;
  return sized(pixels);
}

} // namespace draw
