#pragma once

#include "games/ManualGame.h"
#include "games/TCarte.h"

#include <QByteArray>

// Cards of manual games for the tests and benchmarks: valid cells, and cards entered.

// Card `number` entered into record `index` of an image, in `state`.
inline void enterCard(games::manual::GameImage& image, int index, int number, const QByteArray& cells,
                      const char* state = "E") {
  platform::Record record(games::tcarte::layout());
  record.setTextBytes(games::tcarte::Num, QByteArray::number(number));
  record.setTextBytes(games::tcarte::LgnCarte, games::manual::fiveDigits(number) + ',' + cells);
  record.setTextBytes(games::tcarte::EtatCarte, state);
  image.put(index, record);
}

// A valid loto card's cells, column by column: rows 1 and 2 hold the column's first
// numbers in columns 1-5 and 5-9 (shifted by `shift`), row 3 columns 3, 4, 6, 7, 8.
inline QByteArray lotoCells(int shift = 0) {
  QByteArray cells;
  for (int column = 1; column <= 9; ++column)
    for (int row = 1; row <= 3; ++row) {
      const bool filled =
          (row == 1 && column <= 5) || (row == 2 && column >= 5) ||
          (row == 3 && (column == 3 || column == 4 || column == 6 || column == 7 || column == 8));
      const int value = filled ? (column - 1) * 10 + row + shift : 0;
      if (!cells.isEmpty()) cells.append(',');
      cells.append(QByteArray::number(value).rightJustified(2, '0'));
    }
  return cells;
}

// A bingo card's cells: column c holds 15(c-1) + 1 + row + shift, the centre "ZZ".
inline QByteArray bingoCells(int shift = 0) {
  QByteArray cells;
  for (int column = 0; column < 5; ++column)
    for (int row = 0; row < 5; ++row) {
      if (!cells.isEmpty()) cells.append(',');
      cells.append(column == 2 && row == 2
                       ? QByteArray("ZZ")
                       : QByteArray::number(15 * column + 1 + row + shift).rightJustified(2, '0'));
    }
  return cells;
}
