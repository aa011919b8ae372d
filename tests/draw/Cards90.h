#pragma once

#include "RandomGame.h"
#include "games/GameFile.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <random>

// 90-ball card lines for tests and benchmarks.
namespace cards90 {

using Rows = std::array<std::array<int, 5>, 3>;

inline int columnOf(int number) { return std::min(number / 10, 8); }

// The card line of a hand-made card: each row's five numbers go to their columns (1-9,
// 10-19, ..., 80-90); a row must not use a column twice.
inline QString line(int cardNumber, const Rows& rows) {
  std::array<int, 27> cells{};
  for (int r = 0; r < 3; ++r)
    for (int n : rows[r])
      cells[columnOf(n) * 3 + r] = n;
  return games::gamefile::formatLgnCarte(cardNumber, cells);
}

// A random well-formed card: five numbers a row, each in its column, none twice.
inline QString randomLine(int cardNumber, std::mt19937& random) {
  std::array<bool, 91> used{};
  Rows rows{};
  for (auto& row : rows) {
    std::array<int, 9> columns{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::shuffle(columns.begin(), columns.end(), random);
    for (int i = 0; i < 5; ++i) {
      const int first = columns[i] == 0 ? 1 : columns[i] * 10;
      const int last = columns[i] == 8 ? 90 : columns[i] * 10 + 9;
      int n;
      do
        n = std::uniform_int_distribution<int>(first, last)(random);
      while (used[n]);
      used[n] = true;
      row[i] = n;
    }
  }
  return line(cardNumber, rows);
}

inline QStringList randomGame(int cards, unsigned seed) { return randomGameOf(cards, seed, randomLine); }

} // namespace cards90
