#pragma once

#include "RandomGame.h"
#include "games/GameFile.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

// 75-ball card lines for tests and benchmarks: five numbers a column (B 1-15, I 16-30, ...),
// the free centre "ZZ" as the 13th cell.
namespace cards75 {

inline QString line(int cardNumber, const std::array<int, 25>& cells) {
  return games::gamefile::formatLgnCarte(cardNumber, cells);
}

// The card whose column c holds 15c + first to 15c + first + 4, its centre free: card 1 from 1
// holds 1-5, 16-20, 31-35 (33 free), 46-50, 61-65; card 2 from 6 the next five of each column.
inline QString card(int cardNumber, int first) {
  std::array<int, 25> cells{};
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 5; ++r)
      cells[5 * c + r] = 15 * c + first + r;
  cells[12] = games::gamefile::kFree;
  return line(cardNumber, cells);
}

inline QString randomLine(int cardNumber, std::mt19937& random) {
  std::array<int, 25> cells{};
  for (int column = 0; column < 5; ++column) {
    std::array<int, 15> numbers;
    std::iota(numbers.begin(), numbers.end(), 15 * column + 1);
    std::shuffle(numbers.begin(), numbers.end(), random);
    std::copy_n(numbers.begin(), 5, cells.begin() + 5 * column);
  }
  cells[12] = games::gamefile::kFree;
  return line(cardNumber, cells);
}

inline QStringList randomGame(int cards, unsigned seed) { return randomGameOf(cards, seed, randomLine); }

} // namespace cards75
