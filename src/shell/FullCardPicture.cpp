/*
 * Draws a 90-ball card of three rows by nine cells into a transparent image whose height is three
 * eighths of its width. The picture is a rounded frame with a grid of cells, and each nonzero
 * entry of the fixed table gets a red disc with its number in white.
 */
#include "shell/FullCardPicture.h"

#include <QFont>
#include <QPainter>

namespace shell {

QImage fullCardPicture(int width) {
  // For a width of 800: height 300, cell 792 / 9 = 88, a grid 264 high, and top (300 - 264) / 2 =
  // 18, which centres the grid vertically.
  const int height = width * 3 / 8;
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal cell = (width - 8) / 9.0, top = (height - cell * 3) / 2;
  painter.setPen(QPen(QColor(0x1F, 0x3A, 0x68), 2));
  painter.setBrush(QColor(0xFF, 0xFD, 0xF4));
  painter.drawRoundedRect(QRectF(2, top - 2, width - 4, cell * 3 + 4), 6, 6);
  // Five numbers on each row, one column in two left empty, as on a real card.
  static constexpr int rows[3][9] = {
      {4, 0, 23, 0, 41, 0, 67, 0, 85}, {0, 15, 0, 36, 0, 52, 0, 78, 89}, {8, 0, 27, 0, 49, 58, 0, 73, 0}};
  QFont font(QStringLiteral("Liberation Sans"));
  font.setBold(true);
  // The numbers take about 45% of a cell, with 8 pixels as the smallest size for narrow pictures.
  font.setPixelSize(qMax(8, int(cell * 0.45)));
  painter.setFont(font);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 9; ++column) {
      const QRectF box(4 + column * cell, top + row * cell, cell, cell);
      painter.setPen(QPen(QColor(0x9A, 0xA8, 0xC0), 1));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(box);
      const int number = rows[row][column];
      // A zero in the table is an empty column on that row: it keeps its outline and gets no disc.
      if (!number) continue;
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(0xE5, 0x39, 0x35, 0xC8)); // the marker's stamp
      painter.drawEllipse(box.center(), cell * 0.42, cell * 0.42);
      painter.setPen(Qt::white);
      painter.drawText(box, Qt::AlignCenter, QString::number(number));
    }
  return image;
}

} // namespace shell
