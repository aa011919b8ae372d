#pragma once

#include "games/RandomSource.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <span>
#include <unordered_set>

// The random cards of automatic games and the sheets of six. Within one creation run no
// two cards carry the same set of numbers: the run keeps the key of every card it made.
namespace games::cardgen {

// The key of a card is its set of numbers (bit n for number n): two cards with the same
// numbers clash whatever the places of their numbers and blanks.
struct CardKey {
  std::uint64_t low = 0;  // numbers 0-63
  std::uint64_t high = 0; // numbers 64-127
  friend bool operator==(const CardKey&, const CardKey&) = default;
};
struct CardKeyHash {
  std::size_t operator()(const CardKey& key) const;
};
using CardKeys = std::unordered_set<CardKey, CardKeyHash>;

// The key of a card from its cells (empty cells and the free centre are not numbers).
CardKey keyOf(std::span<const int> cells);

// A new random 90-ball card line (`LgnCarte`: the number on five digits and 27 cells),
// whose key was not yet in `keys`; the key is added.
QByteArray LignLo(RandomSource& random, CardKeys& keys, int number);
// The same for a 75-ball card (25 cells, "ZZ" in the centre).
QByteArray LignLoBB(RandomSource& random, CardKeys& keys, int number);

// Six 90-ball cards holding every number from 1 to 90 once: the 27 cells of each card,
// comma-separated, without a card number, in the order the sheet's records take them.
using SheetLines = std::array<QByteArray, 6>;
// A sheet none of whose cards is in `keys`; its six keys are added.
SheetLines CreaPlch(RandomSource& random, CardKeys& keys);
// A sheet with no uniqueness test, for the sheet records of manual games.
SheetLines GenerePlancheLoto(RandomSource& random);

} // namespace games::cardgen
