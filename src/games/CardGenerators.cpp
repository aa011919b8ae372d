#include "games/CardGenerators.h"

#include "games/GameFile.h"

#include <algorithm>
#include <vector>

namespace games::cardgen {

std::size_t CardKeyHash::operator()(const CardKey& key) const {
  std::uint64_t h = key.low * 0x9E3779B97F4A7C15ull ^ (key.high + 0x632BE59BD9B4E019ull);
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

CardKey keyOf(std::span<const int> cells) {
  // Without branches: the cells of a random card make them unpredictable.
  CardKey key;
  for (int cell : cells) {
    const std::uint64_t bit = (std::uint64_t{1} << (cell & 63)) & -std::uint64_t{cell > 0};
    const std::uint64_t high = -std::uint64_t{cell >= 64};
    key.low |= bit & ~high;
    key.high |= bit & high;
  }
  return key;
}

namespace {

using games::gamefile::kBingoCells;
using games::gamefile::kFree;
using games::gamefile::kLotoCells;

// Column c (0-8) of a 90-ball card or sheet holds numbers in [kLow[c], kLow[c + 1]).
constexpr int kLow[10] = {1, 10, 20, 30, 40, 50, 60, 70, 80, 91};

// Where the 90 numbers of a sheet go: 1 marks a cell that takes a number. Every row
// holds five; the columns hold 9, 10 ... 10, 11 - the sizes of their ranges; card p is
// rows 3p-3 to 3p-1, with one or two numbers in each of its columns.
constexpr int kSheetTemplate[18][9] = {
    {1, 0, 0, 0, 1, 1, 1, 1, 0}, {0, 1, 1, 1, 0, 0, 0, 1, 1}, {0, 1, 1, 0, 1, 1, 0, 0, 1},
    {1, 0, 1, 1, 0, 0, 1, 0, 1}, {1, 1, 0, 0, 1, 1, 0, 1, 0}, {0, 0, 1, 0, 1, 1, 0, 1, 1},
    {0, 0, 1, 1, 0, 1, 1, 1, 0}, {1, 1, 0, 0, 1, 1, 0, 0, 1}, {1, 0, 0, 1, 0, 0, 1, 1, 1},
    {1, 0, 1, 1, 1, 0, 0, 0, 1}, {0, 1, 0, 1, 0, 1, 1, 1, 0}, {1, 1, 1, 0, 0, 0, 1, 0, 1},
    {1, 0, 0, 1, 0, 1, 0, 1, 1}, {0, 1, 1, 0, 1, 1, 1, 0, 0}, {0, 1, 1, 1, 1, 0, 1, 0, 0},
    {1, 1, 0, 1, 0, 1, 0, 1, 0}, {0, 1, 0, 0, 1, 0, 1, 1, 1}, {0, 0, 1, 1, 1, 0, 1, 0, 1},
};

// Draws in [low, high) until `count` different values are held, in the order drawn.
template <class Random> void drawDistinct(Random& random, int low, int high, int count, int* out) {
  std::uint64_t held[2] = {0, 0}; // bit v - low
  for (int got = 0; got < count;) {
    const int value = random.between(low, high);
    const int bit = value - low;
    std::uint64_t& word = held[bit >> 6];
    const std::uint64_t mask = std::uint64_t{1} << (bit & 63);
    if (word & mask) continue;
    word |= mask;
    out[got++] = value;
  }
}

void appendCell(char*& at, int cell) {
  if (cell == kFree) {
    *at++ = 'Z';
    *at++ = 'Z';
  } else {
    *at++ = static_cast<char>('0' + cell / 10);
    *at++ = static_cast<char>('0' + cell % 10);
  }
}

// The 27 or 25 cells joined by commas, after the card number on five digits when given.
QByteArray lineOf(std::span<const int> cells, int number = -1) {
  char buffer[5 + 3 * kLotoCells];
  char* at = buffer;
  if (number >= 0) {
    for (int divisor = 10000; divisor > 0; divisor /= 10)
      *at++ = static_cast<char>('0' + number / divisor % 10);
    *at++ = ',';
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) *at++ = ',';
    appendCell(at, cells[i]);
  }
  return QByteArray(buffer, at - buffer);
}

// A blank pattern of a 90-ball card is twelve row numbers (1-3): six drawn one by one,
// then three pairs of two different rows, accepted when each row occurs four times.
// `code` numbers every such sequence: the six singles in base 3, then each pair as one
// of the six ordered pairs of different rows.
constexpr std::uint32_t kPatternSequences = 729 * 216;
void decodePattern(std::uint32_t code, int (&pattern)[12]) {
  for (int i = 0; i < 6; ++i, code /= 3)
    pattern[i] = 1 + static_cast<int>(code % 3);
  for (int pair = 0; pair < 3; ++pair, code /= 6) {
    const int first = 1 + static_cast<int>(code % 6) / 2;
    pattern[6 + 2 * pair] = first;
    pattern[7 + 2 * pair] = (first + static_cast<int>(code % 2)) % 3 + 1;
  }
}

// Every sequence is equally likely, so drawing until one is accepted gives each accepted
// sequence the same chance: one uniform pick among them is the same draw, without the
// hundred-odd rejected draws (and mispredicted branches) behind each card.
const std::vector<std::uint32_t>& acceptedPatterns() {
  static const std::vector<std::uint32_t> accepted = [] {
    std::vector<std::uint32_t> codes;
    for (std::uint32_t code = 0; code < kPatternSequences; ++code) {
      int pattern[12];
      decodePattern(code, pattern);
      int count[4] = {0, 0, 0, 0};
      for (int row : pattern)
        ++count[row];
      if (count[1] == 4 && count[2] == 4 && count[3] == 4) codes.push_back(code);
    }
    return codes;
  }();
  return accepted;
}

template <class Random> void blankPattern(Random& random, int (&pattern)[12]) {
  random.reseed();
  const std::vector<std::uint32_t>& accepted = acceptedPatterns();
  decodePattern(accepted[static_cast<std::size_t>(random.below(static_cast<int>(accepted.size())))], pattern);
}

template <class Random> QByteArray lotoCard(Random& random, CardKeys& keys, int number) {
  int cells[kLotoCells];
  for (;;) {
    int pattern[12];
    blankPattern(random, pattern);
    random.reseed();
    int twoColumns[6];
    drawDistinct(random, 1, 10, 6, twoColumns);
    bool isTwo[10] = {};
    for (int column : twoColumns)
      isTwo[column] = true;

    int twoSeen = 0, oneSeen = 0;
    for (int c = 0; c < 9; ++c) {
      int* column = cells + 3 * c;
      drawDistinct(random, kLow[c], kLow[c + 1], 3, column);
      if (isTwo[c + 1]) {
        column[pattern[twoSeen++] - 1] = 0;
      } else {
        ++oneSeen; // pattern numbers 6 + 2m - 1 and 6 + 2m, counted from 1
        column[pattern[4 + 2 * oneSeen] - 1] = 0;
        column[pattern[5 + 2 * oneSeen] - 1] = 0;
      }
    }
    if (keys.insert(keyOf(cells)).second) return lineOf(cells, number);
  }
}

template <class Random> QByteArray bingoCard(Random& random, CardKeys& keys, int number) {
  int cells[kBingoCells];
  for (;;) {
    for (int c = 0; c < 5; ++c) {
      int* column = cells + 5 * c;
      const int low = 1 + 15 * c;
      std::uint32_t held = 0; // bit v - low
      for (int got = 0; got < 5;) {
        const int value = random.between(low, low + 15);
        if (held & (1u << (value - low))) continue;
        // The centre is free: column N gives up the number drawn for its third cell.
        if (c == 2 && got == 2) {
          column[got++] = kFree;
          continue;
        }
        held |= 1u << (value - low);
        column[got++] = value;
      }
    }
    if (keys.insert(keyOf(cells)).second) return lineOf(cells, number);
  }
}

// One sheet; with `keys`, a sheet with a card already known is thrown away and drawn
// again, and the six new keys are added.
template <class Random> SheetLines generateSheet(Random& random, CardKeys* keys) {
  for (;;) {
    int sheet[18][9];
    std::copy(&kSheetTemplate[0][0], &kSheetTemplate[0][0] + 18 * 9, &sheet[0][0]);
    // Columns 2 to 8 all take ten numbers, so exchanging two keeps every count right.
    for (int exchange = 0; exchange < 2; ++exchange) {
      random.reseed();
      int columns[2];
      drawDistinct(random, 2, 9, 2, columns);
      for (auto& row : sheet)
        std::swap(row[columns[0] - 1], row[columns[1] - 1]);
    }
    for (int c = 0; c < 9; ++c) {
      random.reseed();
      int order[11];
      drawDistinct(random, kLow[c], kLow[c + 1], kLow[c + 1] - kLow[c], order);
      int next = 0;
      for (auto& row : sheet)
        if (row[c] == 1) row[c] = order[next++];
    }
    random.reseed();
    int cardOrder[6];
    drawDistinct(random, 1, 7, 6, cardOrder);

    SheetLines lines;
    CardKey sheetKeys[6];
    bool clash = false;
    for (int k = 0; k < 6; ++k) {
      const int firstRow = 3 * (cardOrder[k] - 1);
      int cells[kLotoCells];
      for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 3; ++r)
          cells[3 * c + r] = sheet[firstRow + r][c];
      lines[static_cast<std::size_t>(k)] = lineOf(cells);
      if (keys) {
        sheetKeys[k] = keyOf(cells);
        clash = clash || keys->contains(sheetKeys[k]);
      }
    }
    if (clash) continue;
    if (keys) keys->insert(std::begin(sheetKeys), std::end(sheetKeys));
    return lines;
  }
}

// The production generator is final: handing it over by its own type lets the compiler
// inline its draws into the loops, which does most of the work of a game.
template <class Fn> auto withSource(RandomSource& random, Fn&& generate) {
  if (auto* lcg = dynamic_cast<LcgRandom*>(&random)) return generate(*lcg);
  return generate(random);
}

} // namespace

QByteArray LignLo(RandomSource& random, CardKeys& keys, int number) {
  return withSource(random, [&](auto& source) { return lotoCard(source, keys, number); });
}

QByteArray LignLoBB(RandomSource& random, CardKeys& keys, int number) {
  return withSource(random, [&](auto& source) { return bingoCard(source, keys, number); });
}

SheetLines CreaPlch(RandomSource& random, CardKeys& keys) {
  return withSource(random, [&](auto& source) { return generateSheet(source, &keys); });
}

SheetLines GenerePlancheLoto(RandomSource& random) {
  return withSource(random, [&](auto& source) { return generateSheet(source, nullptr); });
}

} // namespace games::cardgen
