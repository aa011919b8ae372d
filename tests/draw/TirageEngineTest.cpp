/*
 * Checks the 90-number draw engine: its six winner lists and counts, the put-back rule for random
 * numbers, checks on chosen numbers, cancel and reset. Random draws go through a callback that
 * returns an index below a bound. ScriptedRandom turns a wanted number into that index, so a test
 * decides each random pick, and ScriptedEngine wires the two together. The last test plays whole
 * random games against TextualCheck90, a plain reference check, after every number. Winner lists
 * hold five-digit card numbers such as "00007" and stay empty until four numbers are drawn.
 */
#include "draw/TirageEngine.h"
#include "Cards90.h"
#include "TextualCheck90.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

using draw::Category;
using draw::DrawOutcome;
using draw::TirageEngine;

namespace {

// Draws the numbers a test names, whatever bound the engine asks for.
struct ScriptedRandom {
  // Numbers to draw, taken from the front, one per call. Popping an empty deque is undefined, so a
  // test must queue one number for every random pick, put-back retries included.
  std::deque<int> wanted;
  // Set after the engine is built, because the engine does not yet exist when the script is
  // constructed.
  const TirageEngine* engine = nullptr;
  // The bound is ignored. The index returned is the count of numbers below n not yet drawn, which
  // is n's place among the undrawn numbers counted upward: with 1, 12, 23 and 34 drawn, n = 45
  // gives 44 - 4 = 40.
  int operator()(int) {
    const int n = wanted.front();
    wanted.pop_front();
    int index = 0;
    for (int m = 1; m < n; ++m)
      index += engine->isDrawn(m) ? 0 : 1;
    return index;
  }
};

// script is declared before engine, so it is constructed first, and the engine's callback, which
// reaches it through this, never sees it unbuilt. The callback keeps this, so a ScriptedEngine
// must stay where it was made.
struct ScriptedEngine {
  explicit ScriptedEngine(const QStringList& lines)
      : engine(lines, [this](int bound) { return script(bound); }) {
    script.engine = &engine;
  }
  // Draws each number as chosen and fails, naming the number, on any outcome but Accepted. ASSERT
  // only returns from this helper, so the calling test goes on.
  void drawChosen(std::initializer_list<int> numbers) {
    for (int n : numbers)
      ASSERT_EQ(engine.drawChosen(n).status, DrawOutcome::Accepted) << n;
  }
  ScriptedRandom script;
  TirageEngine engine;
};

// One card of three rows of five. Each row is a line, and all three rows make the full card.
const cards90::Rows kEngineCard = {{{1, 12, 23, 34, 45}, {2, 13, 24, 35, 46}, {3, 14, 25, 36, 47}}};

} // namespace

// Each case draws the first k numbers of each row of one card, then fillers off the card so
// that the fourth-number rule never hides the result.
TEST(TirageEngineTest, CardSitsInTheListOfTheBestItReachedOrNearlyReached) {
  // Each case gives how many of each row's numbers, from the left, are drawn, and the one category
  // the card should reach; None means no list at all. For {5, 4, 0} the first line is complete and
  // the second lacks one number, so the card sits in DLU.
  const struct {
    int row1, row2, row3;
    Category expected;
  } cases[] = {
      {5, 5, 5, Category::TLG}, {5, 5, 4, Category::TLGU}, {5, 5, 0, Category::DL},
      {0, 5, 5, Category::DL},  {5, 0, 5, Category::DL},   {5, 4, 0, Category::DLU},
      {5, 0, 4, Category::DLU}, {4, 4, 2, Category::SLU},  {5, 0, 0, Category::SLL},
      {0, 0, 5, Category::SLL}, {0, 4, 0, Category::SLU},  {3, 3, 3, Category::None},
  };
  for (const auto& c : cases) {
    // One card numbered 7, so a listed card reads "00007". The random callback is never used, as
    // every number is chosen.
    TirageEngine engine({cards90::line(7, kEngineCard)}, [](int) { return 0; });
    const int counts[3] = {c.row1, c.row2, c.row3};
    for (int r = 0; r < 3; ++r)
      for (int i = 0; i < counts[r]; ++i)
        engine.drawChosen(kEngineCard[r][i]);
    // None of 87 to 90 is on the card, so they change no row, only the count of numbers drawn.
    for (int filler : {90, 89, 88, 87})
      engine.drawChosen(filler);
    SCOPED_TRACE(testing::Message() << c.row1 << c.row2 << c.row3);
    EXPECT_EQ(engine.categoryOfCard(0), c.expected);
    // Every list is checked, not only the expected one, so a card listed twice would fail.
    for (Category cat :
         {Category::TLG, Category::TLGU, Category::DL, Category::DLU, Category::SLL, Category::SLU})
      EXPECT_EQ(engine.list(cat), cat == c.expected ? QStringList{"00007"} : QStringList{});
  }
}

TEST(TirageEngineTest, TwoCardsCompletingALineOnOneNumberAreBothListed) {
  // The first line is the same as kEngineCard's, and the other rows share no number with it, so
  // both cards move together on 1, 12, 23, 34 and 45.
  cards90::Rows other = kEngineCard;
  other[1] = {5, 16, 27, 38, 49};
  other[2] = {6, 17, 28, 39, 58};
  ScriptedEngine s({cards90::line(1, kEngineCard), cards90::line(2, other)});
  // After these four, both cards lack only 45 of their first line.
  s.drawChosen({1, 12, 23, 34});
  EXPECT_EQ(s.engine.list(Category::SLU), (QStringList{"00001", "00002"}));
  s.drawChosen({45});
  // Chosen numbers are never put back, so one number may add two line winners at once.
  EXPECT_EQ(s.engine.list(Category::SLL), (QStringList{"00001", "00002"}));
  EXPECT_EQ(s.engine.counts()[Category::SLL], 2);
}

TEST(TirageEngineTest, RandomNumberMakingTwoNewWinnersIsPutBackAtMostThreeTimes) {
  cards90::Rows other = kEngineCard;
  other[1] = {5, 16, 27, 38, 49};
  other[2] = {6, 17, 28, 39, 58};
  const QStringList lines = {cards90::line(1, kEngineCard), cards90::line(2, other)};

  ScriptedEngine once(lines);
  once.drawChosen({1, 12, 23, 34});
  // 45 would make two new line winners, so the engine puts it back and asks again; 90, on neither
  // card, is then drawn. The script needs one number for each pick, the retry included.
  once.script.wanted = {45, 90};
  DrawOutcome outcome = once.engine.drawRandom();
  EXPECT_EQ(outcome.putBack, QList<int>{45});
  EXPECT_EQ(outcome.number, 90);
  EXPECT_FALSE(once.engine.isDrawn(45)); // put back: it may come out later
  EXPECT_EQ(once.engine.drawOrder(), (QList<int>{1, 12, 23, 34, 90}));

  ScriptedEngine always(lines);
  always.drawChosen({1, 12, 23, 34});
  // Four picks of 45: three are put back, and the fourth is kept whatever it brings.
  always.script.wanted = {45, 45, 45, 45};
  outcome = always.engine.drawRandom();
  EXPECT_EQ(outcome.putBack, (QList<int>{45, 45, 45}));
  EXPECT_EQ(outcome.number, 45);
  EXPECT_EQ(always.engine.counts()[Category::SLL], 2);

  ScriptedEngine chosen(lines);
  chosen.drawChosen({1, 12, 23, 34, 45}); // a chosen number is never put back
  EXPECT_EQ(chosen.engine.counts()[Category::SLL], 2);
}

TEST(TirageEngineTest, PutBackRuleStopsOnceACategoryHasFourWinners) {
  // The early cards have 2, 13, 24, 35, 46 as their first line. The late cards keep 1, 12, 23, 34,
  // 45 as theirs.
  cards90::Rows early = kEngineCard, late = kEngineCard;
  early[0] = {2, 13, 24, 35, 46};
  early[1] = {5, 16, 27, 38, 49};
  late[1] = {5, 16, 27, 38, 49};
  late[2] = {6, 17, 28, 39, 58};
  // Four early cards numbered 1 to 4, then two late cards numbered 5 and 6.
  QStringList lines;
  for (int i = 1; i <= 4; ++i)
    lines.append(cards90::line(i, early));
  lines += {cards90::line(5, late), cards90::line(6, late)};
  ScriptedEngine s(lines);
  // The first five numbers give the four early cards a line. The next four leave both late cards
  // one short.
  s.drawChosen({2, 13, 24, 35, 46, 1, 12, 23, 34});
  ASSERT_EQ(s.engine.counts()[Category::SLL], 4);
  // 45 would add two line winners, but the line list already holds four, so the rule is off and
  // both are listed at once: 4 + 2 = 6.
  s.script.wanted = {45};
  const DrawOutcome outcome = s.engine.drawRandom();
  EXPECT_TRUE(outcome.putBack.isEmpty());
  EXPECT_EQ(s.engine.counts()[Category::SLL], 6);
}

TEST(TirageEngineTest, ChosenNumbersAreValidatedAndAllDrawnStopsRandomDraws) {
  // The callback always returns the last index. Any pick would do for what is checked here.
  TirageEngine engine({cards90::line(1, kEngineCard)}, [](int bound) { return bound - 1; });
  // Numbers outside 1 to 90 are refused with Invalid and not drawn.
  EXPECT_EQ(engine.drawChosen(0).status, DrawOutcome::Invalid);
  EXPECT_EQ(engine.drawChosen(91).status, DrawOutcome::Invalid);
  EXPECT_EQ(engine.drawChosen(7).status, DrawOutcome::Accepted);
  EXPECT_EQ(engine.drawChosen(7).status, DrawOutcome::AlreadyDrawn);
  // Each accepted random draw adds one number, so this runs 89 times after 7.
  while (engine.drawnCount() < 90)
    ASSERT_EQ(engine.drawRandom().status, DrawOutcome::Accepted);
  // With nothing left to draw, a random draw reports AllDrawn.
  EXPECT_EQ(engine.drawRandom().status, DrawOutcome::AllDrawn);
  EXPECT_EQ(engine.drawnAscending().size(), 90);
  // With all numbers out, the only card is full.
  EXPECT_EQ(engine.list(Category::TLG), QStringList{"00001"});
}

TEST(TirageEngineTest, CancelReplaysTheOthersInTheirOrder) {
  ScriptedEngine s({cards90::line(1, kEngineCard)});
  // Cancel needs numbers drawn, and it refuses to remove the only one.
  EXPECT_EQ(s.engine.cancel(1), TirageEngine::CancelStatus::NoNumber);
  s.drawChosen({60});
  EXPECT_EQ(s.engine.cancel(60), TirageEngine::CancelStatus::OnlyOne);
  // The drawing order differs from the card's order, so the check below shows that the replay
  // keeps the order of drawing.
  s.drawChosen({45, 1, 23, 12, 34, 2, 13, 24, 35, 46, 3, 14, 25, 36, 47});
  EXPECT_EQ(s.engine.cancel(88), TirageEngine::CancelStatus::NotDrawn);
  ASSERT_EQ(s.engine.list(Category::TLG), QStringList{"00001"});
  // Marks the full card as announced, so the cancel can be seen to clear that mark.
  s.engine.setFullCardAnnounced();

  // Removing 23 leaves the card one short of full: the TLG list empties and the card moves to
  // TLGU.
  EXPECT_EQ(s.engine.cancel(23), TirageEngine::CancelStatus::Done);
  EXPECT_EQ(s.engine.drawOrder(), (QList<int>{60, 45, 1, 12, 34, 2, 13, 24, 35, 46, 3, 14, 25, 36, 47}));
  EXPECT_EQ(s.engine.lastNumber(), 47);
  EXPECT_EQ(s.engine.list(Category::TLGU), QStringList{"00001"});
  EXPECT_FALSE(s.engine.fullCardAnnounced()); // no full card left: the pop-up may show again
  EXPECT_EQ(s.engine.counts()[Category::TLG], 0);
}

TEST(TirageEngineTest, ResetStartsAGameAgainWithTheSameCards) {
  ScriptedEngine s({cards90::line(1, kEngineCard)});
  s.drawChosen({1, 12, 23, 34, 45});
  s.engine.setFullCardAnnounced();
  // Reset keeps the cards but clears the numbers, the counts and the announced mark.
  s.engine.reset();
  EXPECT_EQ(s.engine.drawnCount(), 0);
  EXPECT_EQ(s.engine.counts(), draw::CategoryCounts{});
  EXPECT_FALSE(s.engine.fullCardAnnounced());
  // The same card list is still there: four numbers of its line give SLU again.
  s.drawChosen({1, 12, 23, 34});
  EXPECT_EQ(s.engine.list(Category::SLU), QStringList{"00001"});
}

// Over random games, after every number, the engine's lists are those of the plain textual
// check; random draws also put back exactly the numbers the textual counts say.
TEST(TirageEngineTest, AgreesWithTheTextualCheckAfterEveryNumber) {
  // Numbers put back over all games, so the test can show the rule fired at least once.
  qsizetype putBacks = 0;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    // 300 cards for each seed. The same seed then feeds the engine's random picks and the shuffle.
    const QStringList lines = cards90::randomGame(300, seed);
    std::mt19937 random(seed);
    TirageEngine engine(lines,
                        [&](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); });
    TextualCheck90 textual(lines);
    // Counts of the TLG, DL and SLL lists after the previous number, zero while fewer than four
    // numbers are drawn. The put-back rule measures gains from these.
    std::array<int, 3> baselines{}; // full card, two lines, one line
    // Even seeds draw the shuffled order as chosen numbers. Odd seeds draw at random and ignore
    // the order.
    const bool chosen = seed % 2 == 0;
    QList<int> order;
    for (int n = 1; n <= 90; ++n)
      order.append(n);
    std::shuffle(order.begin(), order.end(), random);
    for (int step = 0; step < 90; ++step) {
      const DrawOutcome outcome = chosen ? engine.drawChosen(order[step]) : engine.drawRandom();
      ASSERT_EQ(outcome.status, DrawOutcome::Accepted);
      // The lists stay empty until four numbers are drawn.
      const bool sorted = engine.drawnCount() >= 4;
      // The put-back rule as checked here: two or more new winners in the one-line list while it
      // held at most three, in the two-line list while it held at most three, or in the full-card
      // list while it held at most two. SLL going from 3 to 5 puts the number back; going from 4
      // to 6 does not.
      const auto rule = [&](const auto& lists) {
        return (baselines[2] <= 3 && lists[TextualCheck90::SLL].size() - baselines[2] >= 2) ||
               (baselines[1] <= 3 && lists[TextualCheck90::DL].size() - baselines[1] >= 2) ||
               (baselines[0] <= 2 && lists[TextualCheck90::TLG].size() - baselines[0] >= 2);
      };
      // Every number put back must come past the fourth number and must meet the rule, judged by
      // the reference with that number added.
      for (int putBack : outcome.putBack)
        EXPECT_TRUE(sorted && rule(textual.check(draw::twoDigits(putBack)))) << putBack;
      // check gives the lists with this number added, before mark records it.
      const auto lists = textual.check(draw::twoDigits(outcome.number));
      // A random number kept after fewer than three put-backs must not meet the rule. After three
      // it is kept whatever it brings, and chosen numbers are never held to the rule.
      if (!chosen && sorted && outcome.putBack.size() < 3) {
        EXPECT_FALSE(rule(lists));
      }
      putBacks += outcome.putBack.size();
      textual.mark(draw::twoDigits(outcome.number));
      const std::pair<Category, TextualCheck90::List> pairs[] = {
          {Category::TLG, TextualCheck90::TLG}, {Category::TLGU, TextualCheck90::TLGU},
          {Category::DL, TextualCheck90::DL},   {Category::DLU, TextualCheck90::DLU},
          {Category::SLL, TextualCheck90::SLL}, {Category::SLU, TextualCheck90::SLU}};
      // Each engine list must equal the reference list, and each count must equal the length of
      // its list.
      for (const auto& [category, list] : pairs) {
        ASSERT_EQ(engine.list(category), sorted ? lists[list] : QStringList{})
            << "seed " << seed << " number " << engine.drawnCount();
        ASSERT_EQ(engine.counts()[category], engine.list(category).size());
      }
      // The lists after this number become the baseline for the next one.
      baselines = sorted ? std::array<int, 3>{int(lists[TextualCheck90::TLG].size()),
                                              int(lists[TextualCheck90::DL].size()),
                                              int(lists[TextualCheck90::SLL].size())}
                         : std::array<int, 3>{};
    }
  }
  EXPECT_GT(putBacks, 0); // the rule was put to the test
}
