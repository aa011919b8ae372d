/*
 * Compares screenshots: a mean grey-level distance, an exact match that forgives one caret-sized
 * change, and a test for a light pixel inside a label's rectangle.
 */
#include "ScreenChange.h"

#include <cstdlib>

namespace e2e {

namespace {

// A text field's caret, at scale 2 too: the line that blinks where a field has the keyboard.
constexpr int kCaretWidth = 4, kCaretHeight = 48;

} // namespace

double meanDifference(const QImage& one, const QImage& other) {
  if (one.isNull() || one.size() != other.size()) return 255;
  const QImage a = one.convertToFormat(QImage::Format_Grayscale8);
  const QImage b = other.convertToFormat(QImage::Format_Grayscale8);
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      sum += std::abs(int(a.constScanLine(y)[x]) - int(b.constScanLine(y)[x]));
  // For a 10x10 pair differing by 100 at 5 pixels: 500 / 100 = 5.
  return sum / (double(a.width()) * a.height());
}

bool showsAsBefore(const QImage& before, const QImage& now) {
  if (before.size() != now.size() || before.format() != now.format()) return false;
  QRect changed;
  for (int y = 0; y < now.height(); ++y) {
    const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const auto* is = reinterpret_cast<const QRgb*>(now.constScanLine(y));
    for (int x = 0; x < now.width(); ++x)
      if (was[x] != is[x]) changed |= QRect(x, y, 1, 1);
  }
  // changed is the bounding box of every differing pixel, empty with width 0 when none differ.
  // Pixels at (10,0) and (10,47) give 1x48 and pass; pixels at (10,0) and (15,0) give 6x1 and
  // fail.
  return changed.width() <= kCaretWidth && changed.height() <= kCaretHeight;
}

bool labelLit(const QImage& screen, const QRect& label) {
  for (int y = label.top(); y <= label.bottom(); ++y)
    for (int x = label.left(); x <= label.right(); ++x)
      if (screen.valid(x, y) && qGray(screen.pixel(x, y)) > 217) return true;
  return false;
}

} // namespace e2e
