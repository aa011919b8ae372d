/*
 * Reads number boards from a screenshot by colour alone. A flood fill gathers connected regions of
 * cell-coloured pixels inside an area. findCells picks the first group of same-sized regions whose
 * size equals the wanted count and sorts it into reading order. The other helpers then judge
 * single cells by a corner pixel or by the rows their dark ink covers.
 */
#include "BoardCells.h"

#include <algorithm>
#include <vector>

namespace e2e {

namespace {

// White, lime and yellow: the colours of a cell not drawn, drawn, and drawn last.
bool isCellPixel(QRgb pixel) {
  const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  // Mid-range reds are left out on purpose, so only white, lime and yellow count as cell pixels.
  return (r > 200 && g > 200 && b > 200) || (g > 200 && b < 100 && (r < 100 || r > 200));
}

bool isInk(QRgb pixel) { return qRed(pixel) < 110 && qGreen(pixel) < 110 && qBlue(pixel) < 110; }

// Bounding boxes of the connected regions of cell-coloured pixels.
QList<QRect> regions(const QImage& image, const QRect& area) {
  const QRect box = area.intersected(image.rect());
  // One flag per pixel of the clipped box, so each pixel joins at most one region.
  std::vector<char> seen(static_cast<std::size_t>(box.width()) * box.height(), 0);
  const auto index = [&](int x, int y) {
    return static_cast<std::size_t>(y - box.top()) * box.width() + (x - box.left());
  };
  QList<QRect> found;
  std::vector<QPoint> stack;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      if (seen[index(x, y)] || !isCellPixel(image.pixel(x, y))) continue;
      QRect bounds(x, y, 1, 1);
      // An explicit stack stands in for recursion, so a large light area cannot exhaust the call
      // stack.
      stack.push_back({x, y});
      seen[index(x, y)] = 1;
      while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        bounds = bounds.united(QRect(p, QSize(1, 1)));
        const QPoint next[] = {
            {p.x() + 1, p.y()}, {p.x() - 1, p.y()}, {p.x(), p.y() + 1}, {p.x(), p.y() - 1}};
        for (const QPoint& n : next)
          if (box.contains(n) && !seen[index(n.x(), n.y())] && isCellPixel(image.pixel(n))) {
            seen[index(n.x(), n.y())] = 1;
            stack.push_back(n);
          }
      }
      found.append(bounds);
    }
  return found;
}

} // namespace

QList<QRect> findCells(const QImage& screen, const QRect& area, int count) {
  const QImage image = screen.convertToFormat(QImage::Format_RGB32);
  const QList<QRect> all = regions(image, area);
  const auto alike = [](const QRect& a, const QRect& b) {
    return std::abs(a.width() - b.width()) <= 3 && std::abs(a.height() - b.height()) <= 3;
  };
  for (const QRect& model : all) {
    if (model.width() < 12 || model.height() < 12) continue;
    QList<QRect> group;
    for (const QRect& other : all)
      if (alike(model, other)) group.append(other);
    // The first model whose group has exactly `count` members wins; an 80-cell audience board
    // asked for 75 fails here and answers nothing.
    if (group.size() != count) continue;
    std::sort(group.begin(), group.end(), [&](const QRect& a, const QRect& b) {
      // Tops within half a cell count as one row: with height 40, tops 100 and 115 are ordered by
      // their left edge.
      if (std::abs(a.top() - b.top()) > model.height() / 2) return a.top() < b.top();
      return a.left() < b.left();
    });
    return group;
  }
  return {};
}

QColor cellColour(const QImage& screen, const QRect& cell) {
  // The 3-pixel inset keeps the sample off the cell's border.
  return screen.pixelColor(cell.topLeft() + QPoint(3, 3));
}

bool isDrawnColour(const QColor& colour) { return colour.green() > 200 && colour.blue() < 100; }

int drawnCells(const QImage& screen, const QList<QRect>& cells) {
  int drawn = 0;
  for (const QRect& cell : cells)
    drawn += isDrawnColour(cellColour(screen, cell)) ? 1 : 0;
  return drawn;
}

int inkHeight(const QImage& screen, const QRect& cell) {
  const QRect inner = cell.adjusted(2, 2, -2, -2);
  int first = -1, last = -1;
  for (int y = inner.top(); y <= inner.bottom(); ++y)
    for (int x = inner.left(); x <= inner.right(); ++x)
      if (isInk(screen.pixel(x, y))) {
        if (first < 0) first = y;
        last = y;
        // Only whether a row has ink matters, so scanning stops at its first dark pixel; ink on
        // rows 10 and 29 gives 20.
        break;
      }
  return first < 0 ? 0 : last - first + 1;
}

} // namespace e2e
