#pragma once

#include "games/GameFile.h"

#include <QString>
#include <QStringList>

#include <vector>

// Card lines and print lines (`LgnImpCarte`) for the tests and benchmarks of printing.

// What a print line carries after its card line, each text at its fixed width. Every
// member has an initializer, so that a designated list may leave any of them out.
struct PrintTexts {
  QString state = QStringLiteral("E");
  QString coupon = QStringLiteral("N"); // "C" prints the stub
  QString infA{}, infB{};               // the card's texts, 70 characters each
  QString infMA{}, infMB{};             // the coupon's texts, 17 characters each
};

inline QString printLine(const QString& cardLine, const PrintTexts& texts = {}) {
  return cardLine + texts.state + texts.coupon + texts.infA.leftJustified(70) + texts.infB.leftJustified(70) +
         texts.infMA.leftJustified(17) + texts.infMB.leftJustified(17);
}

// The card line (`LgnCarte`) of `rows` x `columns` cells, `cell(row, column)` each.
template <class Cell> QString cardLine(int number, int rows, int columns, Cell cell) {
  std::vector<int> cells;
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r)
      cells.push_back(cell(r, c));
  return games::gamefile::formatLgnCarte(number, cells);
}

// A 90-ball card: cell (row r, column c) holds 10c + r + 1, but row 1 of odd columns is empty.
inline QString printLine90(int number, const PrintTexts& texts = {}) {
  return printLine(cardLine(number, 3, 9, [](int r, int c) { return r == 1 && c % 2 ? 0 : 10 * c + r + 1; }),
                   texts);
}

// A 75-ball card: cell (row r, column c) holds 15c + r + 1, and the centre is free.
inline QString printLine75(int number, const PrintTexts& texts = {}) {
  return printLine(
      cardLine(number, 5, 5,
               [](int r, int c) { return r == 2 && c == 2 ? games::gamefile::kFree : 15 * c + r + 1; }),
      texts);
}

// The print lines of cards 1 to `count`.
inline QStringList printLines(int count, QString (*line)(int, const PrintTexts&),
                              const PrintTexts& texts = {}) {
  QStringList lines;
  for (int n = 1; n <= count; ++n)
    lines << line(n, texts);
  return lines;
}
