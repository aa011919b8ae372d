/*
 * Paints one 75-ball card from a comma-separated line: the first field is the card number, the
 * next 25 are the cells column by column, with "ZZ" marking the free centre. showCard keeps the
 * fields and the drawn set and asks for a repaint; paintEvent and colourOf read them back.
 */
#include "draw/windows/CardView75.h"

#include <QPainter>

#include <algorithm>

CardView75::CardView75(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CardView75::showCard(const QString& cardLine, const QSet<int>& drawn) {
  const QStringList fields = cardLine.split(u',');
  number_ = cardLine.isEmpty() ? QString() : fields.value(0);
  // A line with fewer than 26 fields keeps no cells, so nothing is painted; fields past the 26th
  // are ignored.
  cells_ = fields.size() >= 26 ? fields.mid(1, 25) : QStringList();
  drawn_ = drawn;
  update();
}

QColor CardView75::colourOf(int cell) const {
  const QString text = cells_.value(cell);
  if (text == u"ZZ") return QColor(192, 192, 192);
  // A cell's text is read as a number; text that is no number reads 0 and is lit only if 0 is in
  // the drawn set.
  return drawn_.contains(text.toInt()) ? QColor(0, 255, 0) : QColor(Qt::white);
}

void CardView75::paintEvent(QPaintEvent*) {
  if (cells_.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The card number and the letters take one and a half rows above the five rows of cells.
  const int cell = std::min(width() / 5, height() * 2 / 13);
  const int left = (width() - 5 * cell) / 2;
  const int top = (height() - 13 * cell / 2) / 2 + cell / 2;
  // The card lies on a white page, so its number and letters read on every theme.
  const int margin = cell / 8;
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawRect(QRect(left - margin, top - cell / 2, 5 * cell + 2 * margin, 13 * cell / 2 + margin));
  QFont font = this->font();
  font.setBold(true);
  font.setPixelSize(std::max(8, cell * 45 / 100));
  painter.setFont(font);
  painter.setPen(Qt::black);
  for (int c = 0; c < 5; ++c) {
    const QRect header(left + c * cell, top + cell / 4, cell, cell * 3 / 4);
    painter.drawText(header, Qt::AlignCenter, QString(QLatin1Char("BINGO"[c])));
  }
  font.setBold(false);
  painter.setFont(font);
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 5; ++r) {
      // Cells run down each column, so index 7 is column 1, row 2.
      const int index = 5 * c + r;
      const QRect box(left + c * cell, top + (r + 1) * cell, cell, cell);
      painter.setPen(QColor(60, 60, 60));
      painter.setBrush(colourOf(index));
      painter.drawRect(box.adjusted(1, 1, -1, -1));
      if (cells_[index] != u"ZZ") painter.drawText(box, Qt::AlignCenter, cells_[index]);
    }
  font.setPixelSize(std::max(8, cell * 28 / 100));
  painter.setFont(font);
  // The card number sits in the half row above the letters, in the smaller font.
  painter.drawText(QRect(left, top - cell / 2, 5 * cell, cell / 2), Qt::AlignCenter, number_);
}
