#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// The print line of one card, `LgnImpCarte`: the card line, then the state, the
// coupon mark and the four texts at fixed positions. 90-ball lines carry 27 cells,
// 75-ball lines 25 (columns B, I, N, G, O).
struct LgnImpCarte {
  QStringList ILG;                  // item 0 the card number, then the cells column by column
  QString coupon;                   // "C" prints the stub; empty when the line has no mark
  QString InfA, InfB, InfMA, InfMB; // trimmed

  QString number() const { return ILG.value(0); }
  // Cell of row r and column c (from 0) in a grid of `rows` rows.
  const QString& cell(int r, int c, int rows) const { return ILG[1 + c * rows + r]; }

  // Nothing when the line is shorter than its card line or does not split into the
  // card number and `cells` cells. 75-ball lines keep 48 characters of each card text.
  static std::optional<LgnImpCarte> parse(const QString& line, int cells);
};

// A print line too short for its card, or whose card line does not split into cells.
class PrintLineError : public std::runtime_error {
public:
  PrintLineError(int index, const QString& line)
      : std::runtime_error("print line too short"), index(index), line(line) {}
  int index; // position in the list, from 0
  QString line;
};
