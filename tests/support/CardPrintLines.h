#pragma once

#include <QString>
#include <QStringList>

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

// A card line: the number on five digits, then the cells column by column, `cell(row,
// column)` on two digits, or "ZZ" where it is negative (the free centre).
template <class Cell> QString cardLine(int number, int rows, int columns, Cell cell) {
  QString line = QString::number(number).rightJustified(5, u'0');
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) {
      const int value = cell(r, c);
      line += u',' + (value < 0 ? QStringLiteral("ZZ") : QString::number(value).rightJustified(2, u'0'));
    }
  return line;
}

// A 90-ball card: cell (row r, column c) holds 10c + r + 1, but row 1 of odd columns is empty.
inline QString printLine90(int number, const PrintTexts& texts = {}) {
  return printLine(cardLine(number, 3, 9, [](int r, int c) { return r == 1 && c % 2 ? 0 : 10 * c + r + 1; }),
                   texts);
}

// A 75-ball card: cell (row r, column c) holds 15c + r + 1, and the centre is free.
inline QString printLine75(int number, const PrintTexts& texts = {}) {
  return printLine(
      cardLine(number, 5, 5, [](int r, int c) { return r == 2 && c == 2 ? -1 : 15 * c + r + 1; }), texts);
}

// The print lines of cards 1 to `count`.
inline QStringList printLines(int count, QString (*line)(int, const PrintTexts&),
                              const PrintTexts& texts = {}) {
  QStringList lines;
  for (int n = 1; n <= count; ++n)
    lines << line(n, texts);
  return lines;
}
