/*
 * Checks the card generators against the cards that the game file parser reads back. Loto cards,
 * from one card to a whole sheet, must keep their column ranges and five numbers a row, and bingo
 * cards must keep a free centre. Seeded and scripted random sources make every draw repeatable,
 * which lets the tests replay a card's draws to force a clash with a card already kept in
 * CardKeys. Each clash must make the generator start that card or sheet again.
 */
#include "games/CardGenerators.h"
#include "ScriptedRandom.h"
#include "games/GameFile.h"

#include <gtest/gtest.h>

#include <set>

using games::cardgen::CardKeys;
using games::gamefile::CardLine;

namespace {

// These are the column bounds, with column c spanning [kLow[c], kLow[c+1]): column 0 holds 1 to 9,
// column 1 holds 10 to 19, and column 8 holds 80 to 90, because its bound is 91.
constexpr int kLow[10] = {1, 10, 20, 30, 40, 50, 60, 70, 80, 91};

CardLine parsed(const QByteArray& line) {
  const auto card = games::gamefile::parseLgnCarte(QString::fromLatin1(line));
  EXPECT_TRUE(card) << line.constData();
  return card.value_or(CardLine{});
}

// A random source whose reseeds follow a scripted clock, so every run is reproducible.
LcgRandom seeded(std::uint64_t seed) {
  // Each reseed reads a clock that starts from a value derived from the seed and grows by the same
  // step on every call, so two runs with one seed draw alike.
  return LcgRandom([t = seed * 7919]() mutable { return t += 1000003; });
}

// Rows of five numbers; each column within its range with `minPerColumn` to
// `maxPerColumn` distinct numbers. Answers the numbers of each column.
std::vector<int> checkLotoCard(const CardLine& card, int minPerColumn, int maxPerColumn) {
  // The parser lays cells out column by column, so index 3*c + r is column c, row r.
  EXPECT_EQ(card.cells.size(), 27u);
  // An empty answer keeps a malformed card from being indexed past its end.
  if (card.cells.size() != 27u) return {};
  std::vector<int> perColumn(9);
  int perRow[3] = {0, 0, 0};
  for (int c = 0; c < 9; ++c) {
    std::set<int> seen;
    for (int r = 0; r < 3; ++r) {
      const int cell = card.cells[static_cast<std::size_t>(3 * c + r)];
      // A zero cell is a blank and counts toward neither its row nor its column.
      if (cell == 0) continue;
      EXPECT_GE(cell, kLow[c]);
      EXPECT_LT(cell, kLow[c + 1]);
      EXPECT_TRUE(seen.insert(cell).second) << "repeated " << cell;
      ++perRow[r];
    }
    perColumn[static_cast<std::size_t>(c)] = static_cast<int>(seen.size());
    EXPECT_GE(perColumn[static_cast<std::size_t>(c)], minPerColumn) << "column " << c + 1;
    EXPECT_LE(perColumn[static_cast<std::size_t>(c)], maxPerColumn) << "column " << c + 1;
  }
  // Three rows of five give 15 numbers a card.
  for (int count : perRow)
    EXPECT_EQ(count, 5);
  return perColumn;
}

} // namespace

TEST(CardGeneratorsTest, LotoCardsHaveFiveNumbersPerRowAndSixColumnsOfTwo) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    LcgRandom random = seeded(seed);
    CardKeys keys;
    for (int number = 1; number <= 500; ++number) {
      const QByteArray line = games::cardgen::LignLo(random, keys, number);
      // A line is 86 bytes: the 6-byte card number prefix, such as "00042,", and the 80 bytes of
      // cells.
      ASSERT_EQ(line.size(), 86);
      const CardLine card = parsed(line);
      EXPECT_EQ(card.number, number);
      const std::vector<int> perColumn = checkLotoCard(card, 1, 2);
      // With 15 numbers over nine columns, each holding one or two, exactly six columns must hold
      // two: 6*2 + 3*1 = 15.
      EXPECT_EQ(std::count(perColumn.begin(), perColumn.end(), 2), 6) << line.constData();
      // The test stops at the first bad card so that one fault does not print thousands of
      // failures.
      if (HasFailure()) return;
    }
    // Each of the 500 cards adds its own key, so no two cards share their numbers.
    EXPECT_EQ(keys.size(), 500u);
  }
}

TEST(CardGeneratorsTest, SheetsCoverOneToNinetyOnceWithValidCards) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    LcgRandom random = seeded(seed);
    CardKeys keys;
    const games::cardgen::SheetLines lines =
        seed % 2 ? games::cardgen::CreaPlch(random, keys) : games::cardgen::GenerePlancheLoto(random);
    EXPECT_EQ(keys.size(), seed % 2 ? 6u : 0u);
    std::multiset<int> numbers;
    for (const QByteArray& cells : lines) {
      ASSERT_EQ(cells.size(), 80); // 27 cells without the card number
      // A card number is prefixed only so that the parser accepts the cells.
      const CardLine card = parsed("00042," + cells);
      checkLotoCard(card, 1, 2);
      for (int cell : card.cells)
        if (cell) numbers.insert(cell);
    }
    std::multiset<int> expected;
    for (int n = 1; n <= 90; ++n)
      expected.insert(n);
    // Six cards of 15 numbers make 90, and the multiset comparison requires each number from 1 to
    // 90 exactly once.
    EXPECT_EQ(numbers, expected);
    if (HasFailure()) return;
  }
}

TEST(CardGeneratorsTest, BingoCardsHaveAFreeCentreAndTwentyFourNumbers) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    LcgRandom random = seeded(seed);
    CardKeys keys;
    bool sawFifteen = false;
    for (int number = 1; number <= 500; ++number) {
      const QByteArray line = games::cardgen::LignLoBB(random, keys, number);
      ASSERT_EQ(line.size(), 80);
      const CardLine card = parsed(line);
      ASSERT_EQ(card.cells.size(), 25u);
      // Index 12 is the middle of the 5x5 grid.
      EXPECT_EQ(card.cells[12], games::gamefile::kFree);
      std::set<int> numbers;
      for (int i = 0; i < 25; ++i) {
        if (i == 12) continue;
        const int cell = card.cells[static_cast<std::size_t>(i)];
        // Each run of five indexes shares one range of 15. For example, i = 7 gives low 16, so the
        // cell must be 16 to 30.
        const int low = 1 + 15 * (i / 5);
        EXPECT_GE(cell, low);
        EXPECT_LT(cell, low + 15);
        numbers.insert(cell);
        // Seeing 15 proves the top of the first range is ever drawn.
        sawFifteen = sawFifteen || cell == 15;
      }
      EXPECT_EQ(numbers.size(), 24u) << line.constData();
      if (HasFailure()) return;
    }
    EXPECT_TRUE(sawFifteen);
  }
}

// The key is the set of numbers: another layout of the same numbers clashes.
TEST(CardGeneratorsTest, KeyIgnoresWhereNumbersAndBlanksStand) {
  std::vector<int> a(27, 0), b(27, 0);
  a[0] = 5, a[4] = 12, a[26] = 90;
  b[1] = 12, b[2] = 5, b[25] = 90;
  EXPECT_EQ(games::cardgen::keyOf(a), games::cardgen::keyOf(b));
  b[25] = 89;
  EXPECT_NE(games::cardgen::keyOf(a), games::cardgen::keyOf(b));
}

// A repeated card is drawn again from the start: the script replays card A twice, then B.
TEST(CardGeneratorsTest, RepeatedCardIsRedrawn) {
  using Generator = QByteArray (*)(RandomSource&, CardKeys&, int);
  for (Generator generate : {&games::cardgen::LignLo, &games::cardgen::LignLoBB}) {
    RecordingRandom recorder(17);
    CardKeys scratch;
    const QByteArray a = generate(recorder, scratch, 1);
    const std::vector<int> drawsA = recorder.take();
    const QByteArray b = generate(recorder, scratch, 2);
    const std::vector<int> drawsB = recorder.take();

    // The replay gives card A, then draws A again, which clashes with A's key and is drawn once
    // more as B. finished() proves that all the replayed draws were used.
    ScriptedRandom script(drawsA + drawsA + drawsB);
    CardKeys keys;
    EXPECT_EQ(generate(script, keys, 1), a);
    EXPECT_EQ(generate(script, keys, 2), b);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(keys.size(), 2u);
  }
}

// A sheet with a card already in the game starts again, whether that card came from an
// earlier sheet or is a single card with the same numbers in another layout.
TEST(CardGeneratorsTest, CollidingSheetRestarts) {
  RecordingRandom recorder(99);
  CardKeys scratch;
  const games::cardgen::SheetLines first = games::cardgen::CreaPlch(recorder, scratch);
  const std::vector<int> drawsFirst = recorder.take();
  const games::cardgen::SheetLines second = games::cardgen::CreaPlch(recorder, scratch);
  const std::vector<int> drawsSecond = recorder.take();

  {
    // The second replay of the first sheet clashes with its own six keys, so the sheet restarts
    // and becomes the second one. That gives 12 keys in all.
    ScriptedRandom script(drawsFirst + drawsFirst + drawsSecond);
    CardKeys keys;
    EXPECT_EQ(games::cardgen::CreaPlch(script, keys), first);
    EXPECT_EQ(games::cardgen::CreaPlch(script, keys), second);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(keys.size(), 12u);
  }
  {
    // Reversing card 3's cells keeps its numbers but moves them, so its key still clashes with the
    // first sheet and one preset key plus six new ones give 7.
    std::vector<int> moved = parsed("00001," + first[3]).cells;
    std::reverse(moved.begin(), moved.end());
    CardKeys keys{games::cardgen::keyOf(moved)};
    ScriptedRandom script(drawsFirst + drawsSecond);
    EXPECT_EQ(games::cardgen::CreaPlch(script, keys), second);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(keys.size(), 7u);
  }
  {
    // Manual games take the sheet as it comes.
    ScriptedRandom script(drawsFirst);
    // GenerePlancheLoto keeps no keys, so it has nothing to clash with.
    EXPECT_EQ(games::cardgen::GenerePlancheLoto(script), first);
  }
}

// Two reseeds within one clock tick must not start the same sequence again.
TEST(CardGeneratorsTest, ReseedsWithinOneTickGiveNewDraws) {
  // The clock never advances, so only the generator itself can make the reseeds differ.
  LcgRandom random([] { return std::uint64_t{0x123456789}; });
  std::set<std::vector<int>> runs;
  for (int i = 0; i < 1000; ++i) {
    random.reseed();
    std::vector<int> run;
    for (int d = 0; d < 4; ++d)
      run.push_back(random.below(1 << 30));
    EXPECT_TRUE(runs.insert(run).second) << "reseed " << i;
  }
}
