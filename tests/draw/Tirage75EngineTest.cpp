/*
 * Tests the 75-ball draw engine over card lines and up to two patterns. The engine keeps four
 * lists: full cards, cards one number short, and cards that have won pattern A or pattern B.
 * Scripted drives the engine's random picker with named numbers, so a test can put any number out
 * through either kind of draw. The cases cover the free centre and damaged cells, an agreement run
 * against TextualCheck75 on random games, the rule that puts back a random number filling several
 * cards while few are full, cancelling, and the limits on numbers.
 */
#include "draw/Tirage75Engine.h"
#include "Cards75.h"
#include "TextualCheck75.h"
#include "draw/Carte90.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

using draw::CancelStatus;
using draw::DrawOutcome;
using draw::List75;
using draw::Tirage75Engine;
namespace pt = draw::tmasque;

namespace {

using cards75::card;

// The 24 numbers of card(_, first), column by column.
QList<int> numbersOf(int first) {
  // Column c holds 15c + first to 15c + first + 4, and the centre is skipped: first 1 gives 1 to
  // 5, 16 to 20, 31, 32, 34, 35, 46 to 50 and 61 to 65.
  QList<int> numbers;
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 5; ++r)
      if (c != 2 || r != 2) numbers.append(15 * c + first + r);
  return numbers;
}

pt::Squares cross() {
  pt::Squares s = 0;
  for (int i = 0; i < 5; ++i)
    s |= pt::square(2, i) | pt::square(i, 2);
  return s;
}
const pt::Squares kCorners = pt::square(0, 0) | pt::square(0, 4) | pt::square(4, 0) | pt::square(4, 4);

// Draws the numbers a test names, whatever bound the engine asks for.
struct Scripted {
  // The picker turns the next wanted number into its place among the numbers not drawn, counted
  // from 1. With 2 drawn, 5 has 1, 3 and 4 before it, so it gets index 3. A number put back asks
  // the picker again, so a test queues one wanted number per pick.
  Scripted(const QStringList& lines, std::optional<pt::Squares> a = {}, std::optional<pt::Squares> b = {})
      : engine(lines, a, b, [this](int) {
          const int n = wanted.front();
          wanted.pop_front();
          int index = 0;
          for (int m = 1; m < n; ++m)
            index += engine.isDrawn(m) ? 0 : 1;
          return index;
        }) {}
  void drawChosen(const QList<int>& numbers) {
    for (int n : numbers)
      ASSERT_EQ(engine.drawChosen(n).status, DrawOutcome::Accepted) << n;
  }
  std::deque<int> wanted;
  Tirage75Engine engine;
};

} // namespace

TEST(Tirage75EngineTest, CardsAreListedByFullCountAndByEachPatternWithTheCentreFree) {
  const QList<int> all = numbersOf(1);
  const QList<int> allButLast = all.mid(0, 23);
  // On card(7, 1) the cross is 31, 32, 34 and 35 in the middle column and 3, 18, 48 and 63 in the
  // middle row, with 33 as the free centre.
  const QList<int> crossNumbers = {31, 32, 34, 35, 3, 18, 48, 63};
  const QList<int> crossAndCorners = crossNumbers + QList<int>{1, 5, 61, 65};
  const struct {
    const char* what;
    QList<int> drawn;
    std::optional<pt::Squares> a, b;
    bool full, near, wonA, wonB;
  } cases[] = {
      {"all 24", all, cross(), kCorners, true, false, true, true},
      {"23 of 24", allButLast, {}, {}, false, true, false, false},
      {"the cross", crossNumbers, cross(), kCorners, false, false, true, false},
      {"cross and corners", crossAndCorners, cross(), kCorners, false, false, true, true},
      {"centre alone, a number off the card", {70}, pt::kCentre, {}, false, false, true, false},
      {"no pattern chosen", all, {}, {}, true, false, false, false},
      {"nothing drawn", {}, pt::kCentre, pt::kCentre, false, false, false, false},
  };
  for (const auto& c : cases) {
    // The single card is row 0. The "centre alone" case wins pattern A on its one draw even though
    // 70 is not on the card, while with nothing drawn no list holds the card.
    Scripted s({card(7, 1)}, c.a, c.b);
    s.drawChosen(c.drawn);
    EXPECT_EQ(s.engine.inList(0, List75::TLG), c.full) << c.what;
    EXPECT_EQ(s.engine.inList(0, List75::TLGU), c.near) << c.what;
    EXPECT_EQ(s.engine.inList(0, List75::TLPA), c.wonA) << c.what;
    EXPECT_EQ(s.engine.inList(0, List75::TLPB), c.wonB) << c.what;
    EXPECT_EQ(s.engine.count(List75::TLPA), c.wonA ? 1 : 0) << c.what;
  }
}

TEST(Tirage75EngineTest, DamagedCellsAreNeverDrawnAndAFreeCellAnywhereCounts) {
  // A card whose first cell is empty ("00") and whose last cell is free.
  std::array<int, 25> cells{};
  for (int i = 0; i < 25; ++i)
    cells[i] = 15 * (i / 5) + 1 + i % 5;
  cells[0] = 0;
  cells[24] = games::gamefile::kFree;
  Scripted s({cards75::line(3, cells)}, pt::square(0, 0) | pt::square(0, 1),
             pt::square(4, 4) | pt::square(4, 3));
  s.drawChosen({2, 64, 33});
  EXPECT_FALSE(s.engine.inList(0, List75::TLPA)); // its "00" square cannot be drawn
  EXPECT_TRUE(s.engine.inList(0, List75::TLPB));
}

// Random cards, a few of them twice so that numbers fill several cards at once, random
// patterns; random and chosen draws: after every number the engine's lists equal the plain
// check's, and every number put back met the re-draw rule.
TEST(Tirage75EngineTest, AgreesWithThePlainCheckOnRandomGames) {
  int putBackSeen = 0;
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    std::mt19937 random(seed);
    QStringList lines = cards75::randomGame(150, seed);
    // Cards 00200 to 00211 copy the cells of cards 0, 3, ... 33 under new five-digit numbers, so
    // one number fills or nears several cards at once.
    for (int i = 0; i < 12; ++i)
      lines.append(QStringLiteral("%1").arg(200 + i, 5, 10, QLatin1Char('0')) + lines[i * 3].mid(5));
    const pt::Squares a = std::uniform_int_distribution<pt::Squares>(1, pt::kAllSquares)(random);
    const std::optional<pt::Squares> b =
        seed % 2 ? std::optional<pt::Squares>(
                       std::uniform_int_distribution<pt::Squares>(1, pt::kAllSquares)(random))
                 : std::nullopt;
    TextualCheck75 plain(lines, pt::squaresText(a), b ? pt::squaresText(*b) : QString());
    Tirage75Engine engine(
        lines, a, b, [&](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); });
    // Seeds 1 and 2 draw at random; seeds 3 and 4 choose all 75 numbers in a shuffled order.
    const bool chosen = seed > 2;
    std::vector<int> order(75);
    std::iota(order.begin(), order.end(), 1);
    std::shuffle(order.begin(), order.end(), random);
    int baseline = 0;
    for (int step = 0; step < 75; ++step) {
      const DrawOutcome outcome = chosen ? engine.drawChosen(order[step]) : engine.drawRandom();
      ASSERT_EQ(outcome.status, DrawOutcome::Accepted);
      // This is the re-draw rule: with at most 2 cards full before the draw, a number that would
      // make at least 2 more full is put back. With a baseline of 0, a number completing two cards
      // qualifies; with a baseline of 3, none does.
      const auto redraws = [&](int n) {
        return baseline <= 2 && plain.check(draw::twoDigits(n))[TextualCheck75::TLG].size() - baseline >= 2;
      };
      for (int back : outcome.putBack)
        EXPECT_TRUE(redraws(back)) << seed << " " << back;
      // After three put-backs the next number is kept whatever it fills, so only a number kept
      // before that point must fail the rule.
      if (!chosen && outcome.putBack.size() < 3) {
        EXPECT_FALSE(redraws(outcome.number)) << seed << " " << outcome.number;
      }
      putBackSeen += static_cast<int>(outcome.putBack.size());

      // The plain check counts the number without marking it and marks it afterwards, so its lists
      // match the engine's after each draw.
      const auto lists = plain.check(draw::twoDigits(outcome.number));
      EXPECT_EQ(engine.list(List75::TLG), lists[TextualCheck75::TLG]) << seed << " step " << step;
      EXPECT_EQ(engine.list(List75::TLGU), lists[TextualCheck75::TLGU]) << seed << " step " << step;
      EXPECT_EQ(engine.list(List75::TLPA), lists[TextualCheck75::TLPA]) << seed << " step " << step;
      EXPECT_EQ(engine.list(List75::TLPB), lists[TextualCheck75::TLPB]) << seed << " step " << step;
      EXPECT_EQ(engine.count(List75::TLG), lists[TextualCheck75::TLG].size());
      plain.mark(draw::twoDigits(outcome.number));
      baseline = static_cast<int>(lists[TextualCheck75::TLG].size());
    }
  }
  EXPECT_GT(putBackSeen, 0);
}

// Two copies of one card miss only 65; `fullBefore` copies of another card are full already.
TEST(Tirage75EngineTest, ARandomNumberFillingTwoCardsIsPutBackThreeTimesWhileFewAreFull) {
  const struct {
    int fullBefore;
    int putBack;
  } cases[] = {{0, 3}, {2, 3}, {3, 0}};
  for (const auto& c : cases) {
    QStringList lines = {card(1, 1), card(2, 1)};
    for (int i = 0; i < c.fullBefore; ++i)
      lines.append(card(10 + i, 6));
    Scripted s(lines);
    if (c.fullBefore) s.drawChosen(numbersOf(6));
    s.drawChosen(numbersOf(1).mid(0, 23));
    // With at most 2 cards full, 65 completing both copies is put back three times and the fourth
    // 65 is kept; with 3 already full, it is kept at once.
    s.wanted = {65, 65, 65, 65};
    const DrawOutcome outcome = s.engine.drawRandom();
    EXPECT_EQ(outcome.putBack, QList<int>(c.putBack, 65)) << c.fullBefore;
    EXPECT_EQ(outcome.number, 65);
    EXPECT_EQ(s.engine.count(List75::TLG), c.fullBefore + 2);
  }
  // The same number picked on a board is taken at once.
  Scripted s({card(1, 1), card(2, 1)});
  s.drawChosen(numbersOf(1).mid(0, 23));
  EXPECT_TRUE(s.engine.drawChosen(65).putBack.isEmpty());
  EXPECT_EQ(s.engine.count(List75::TLG), 2);
}

// As on the 90-ball screen, the numbers left keep the order they were called in, so the
// last number called stays the last one shown.
TEST(Tirage75EngineTest, CancelReplaysTheOthersInTheirDrawOrder) {
  Scripted s({card(1, 1), card(2, 6)});
  EXPECT_EQ(s.engine.cancel(5), CancelStatus::NoNumber);
  s.drawChosen({9});
  EXPECT_EQ(s.engine.cancel(9), CancelStatus::OnlyOne);
  // 9 is on the second card; the first card's 23 numbers and then 65 fill the first card, putting
  // it alone in the full list.
  s.drawChosen(numbersOf(1).mid(0, 23));
  s.drawChosen({65});
  ASSERT_EQ(s.engine.list(List75::TLG), QStringList{"00001"});
  EXPECT_EQ(s.engine.cancel(70), CancelStatus::NotDrawn);

  QList<int> expected = s.engine.drawOrder();
  ASSERT_EQ(expected.first(), 9);
  // Cancelling 64 takes it out of the order and replays the rest, so the first card, now one
  // short, moves from the full list to the near one.
  EXPECT_EQ(s.engine.cancel(64), CancelStatus::Done);
  expected.removeOne(64);
  EXPECT_EQ(s.engine.drawOrder(), expected);
  EXPECT_TRUE(s.engine.list(List75::TLG).isEmpty());
  EXPECT_EQ(s.engine.list(List75::TLGU), QStringList{"00001"});
}

TEST(Tirage75EngineTest, EveryNumberComesOnceAndChosenNumbersAreChecked) {
  // The picker always asks for the last index offered, so random draws work through the numbers
  // left; 0 and 76 fall outside 1 to 75.
  Tirage75Engine engine({card(1, 1)}, {}, {}, [](int bound) { return bound - 1; });
  EXPECT_EQ(engine.drawChosen(0).status, DrawOutcome::Invalid);
  EXPECT_EQ(engine.drawChosen(76).status, DrawOutcome::Invalid);
  EXPECT_EQ(engine.drawChosen(7).status, DrawOutcome::Accepted);
  EXPECT_EQ(engine.drawChosen(7).status, DrawOutcome::AlreadyDrawn);
  for (int i = 1; i < 75; ++i)
    ASSERT_EQ(engine.drawRandom().status, DrawOutcome::Accepted);
  EXPECT_EQ(engine.drawRandom().status, DrawOutcome::AllDrawn);
  EXPECT_EQ(engine.drawnAscending().size(), 75);
  engine.reset();
  EXPECT_EQ(engine.drawnCount(), 0);
  EXPECT_FALSE(engine.inList(0, List75::TLG));
}
