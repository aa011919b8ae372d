#include "ScreenChange.h"

#include <cstdlib>

namespace e2e {

double meanDifference(const QImage& one, const QImage& other) {
  if (one.isNull() || one.size() != other.size()) return 255;
  const QImage a = one.convertToFormat(QImage::Format_Grayscale8);
  const QImage b = other.convertToFormat(QImage::Format_Grayscale8);
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      sum += std::abs(int(a.constScanLine(y)[x]) - int(b.constScanLine(y)[x]));
  return sum / (double(a.width()) * a.height());
}

bool labelLit(const QImage& screen, const QRect& label) {
  for (int y = label.top(); y <= label.bottom(); ++y)
    for (int x = label.left(); x <= label.right(); ++x)
      if (screen.valid(x, y) && qGray(screen.pixel(x, y)) > 217) return true;
  return false;
}

} // namespace e2e
