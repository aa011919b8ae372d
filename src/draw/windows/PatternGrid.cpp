/*
 * Draws a 5x5 grid from a draw::tmasque::Squares bitmask, filling the set squares in the figure
 * colour. The grid scales to fit the widget while staying square and centred. squareRect is the
 * only source of geometry for both painting and squareAt, so a double click toggles exactly the
 * square drawn under the pointer and emits changed, but only while the grid is editable.
 */
#include "draw/windows/PatternGrid.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kSquare = 45; // squares 45 pixels wide, 51 apart at their natural size
constexpr int kStep = 51;

} // namespace

PatternGrid::PatternGrid(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // At its natural size the grid is 4 * 51 + 45 = 249 pixels; its minimum is 100x100.
  setMinimumSize(5 * 20, 5 * 20);
}

QSize PatternGrid::sizeHint() const { return {4 * kStep + kSquare, 4 * kStep + kSquare}; }

void PatternGrid::setSquares(draw::tmasque::Squares squares) {
  // Bits outside the 25 squares are dropped.
  squares_ = squares & draw::tmasque::kAllSquares;
  update();
}

void PatternGrid::setFigureColour(const QColor& colour) {
  figure_ = colour;
  update();
}

// The grid keeps its proportions, centred, whatever the widget's size.
QRect PatternGrid::squareRect(int column, int row) const {
  const int side = std::min(width(), height());
  // Example: a 498x400 widget gives side 400 and scale 400/249 ≈ 1.606, so left is 49, a square is
  // int(45 * 1.606) = 72 wide, and column 1 starts at 49 + int(81.9) = 130.
  const double scale = side / double(4 * kStep + kSquare);
  const int left = (width() - side) / 2, top = (height() - side) / 2;
  return QRect(left + int(column * kStep * scale), top + int(row * kStep * scale), int(kSquare * scale),
               int(kSquare * scale));
}

draw::tmasque::Squares PatternGrid::squareAt(const QPoint& point) const {
  for (int column = 0; column < 5; ++column)
    for (int row = 0; row < 5; ++row)
      if (squareRect(column, row).contains(point)) return draw::tmasque::square(column, row);
  return 0;
}

void PatternGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(QColor(90, 90, 90), 1));
  for (int column = 0; column < 5; ++column)
    for (int row = 0; row < 5; ++row) {
      const bool on = squares_ & draw::tmasque::square(column, row);
      painter.setBrush(on ? figure_ : QColor(Qt::white));
      // Shrunk by one pixel so the 1-pixel outline stays inside the square.
      painter.drawRect(squareRect(column, row).adjusted(0, 0, -1, -1));
    }
}

void PatternGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const draw::tmasque::Squares square = squareAt(event->position().toPoint());
  // Read-only grids and clicks between squares change nothing and emit nothing; XOR turns the one
  // bit over.
  if (!editable_ || !square) return;
  squares_ ^= square;
  update();
  emit changed();
}
