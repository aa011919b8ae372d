#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

// A set of card numbers (0-127), bit n for number n: the numbers drawn, the numbers of a
// card's row, and the key of a card, which tells cards apart by their numbers alone.
struct NumberSet {
  std::uint64_t low = 0;  // numbers 0-63
  std::uint64_t high = 0; // numbers 64-127

  void insert(int number) { add(number, true); }
  bool contains(int number) const { return ((number < 64 ? low : high) >> (number & 63)) & 1; }
  int size() const { return std::popcount(low) + std::popcount(high); }

  // The numbers among a card's cells; empty cells (0) and the free centre (negative) are none.
  static NumberSet of(std::span<const int> cells) {
    NumberSet set;
    for (int cell : cells)
      set.add(cell, cell > 0);
    return set;
  }

  friend bool operator==(const NumberSet&, const NumberSet&) = default;

private:
  // Without branches: the generators key every random card, whose blanks no predictor guesses.
  void add(int number, bool keep) {
    const std::uint64_t bit = (std::uint64_t{1} << (number & 63)) & -std::uint64_t{keep};
    const std::uint64_t inHigh = -std::uint64_t{number >= 64};
    low |= bit & ~inHigh;
    high |= bit & inHigh;
  }
};

template <> struct std::hash<NumberSet> {
  std::size_t operator()(const NumberSet& set) const {
    std::uint64_t h = set.low * 0x9E3779B97F4A7C15ull ^ (set.high + 0x632BE59BD9B4E019ull);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};
