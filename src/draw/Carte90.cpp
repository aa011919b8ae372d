#include "draw/Carte90.h"

namespace draw {

namespace {

// A cell's number, or 0 when the cell holds none.
int cellNumber(QStringView cell) {
  if (cell.size() != 2 || !cell[0].isDigit() || !cell[1].isDigit()) return 0;
  const int value = cell[0].digitValue() * 10 + cell[1].digitValue();
  return value <= 90 ? value : 0;
}

} // namespace

Carte90 Carte90::fromLine(QStringView line) {
  Carte90 card;
  card.number = line.left(5).toString();
  int index = 0; // 0 is the card number; cell i (1-27) lies in row (i - 1) % 3
  for (QStringView cell : line.tokenize(u',')) {
    if (index > 27) break;
    if (index > 0)
      if (const int value = cellNumber(cell)) card.rows[(index - 1) % 3].insert(value);
    ++index;
  }
  return card;
}

QString twoDigits(int number) { return QString::number(number).rightJustified(2, u'0'); }

} // namespace draw
