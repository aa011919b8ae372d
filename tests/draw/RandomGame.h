#pragma once

#include <QStringList>

#include <random>

// The lines of cards 1 to `cards`, each made by `randomLine(card number, generator)` from one
// generator seeded with `seed`: a seed gives the same game each time.
template <typename RandomLine> QStringList randomGameOf(int cards, unsigned seed, RandomLine randomLine) {
  std::mt19937 random(seed);
  QStringList lines;
  for (int i = 1; i <= cards; ++i)
    lines.append(randomLine(i, random));
  return lines;
}
