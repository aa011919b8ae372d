#include "draw/FullScreenPages.h"
#include "draw/AudienceLink.h"
#include "draw/Tirage75Engine.h"

#include "Cards75.h"

#include <gtest/gtest.h>

namespace {

using draw::DrawPage;

// Both draw screens choose their pages through these: a wrong case reveals a number on a
// page the hall does not see, or makes the digits follow a label that is not rolling.
TEST(FullScreenPagesTest, TheStoredModeChoosesTheRevealPageAndTheRollingOne) {
  const struct {
    const char* mode;
    bool numberBeside, numberPageChosen;
    DrawPage reveal, rolling;
  } cases[] = {
      {"N", true, false, DrawPage::Operator, DrawPage::Operator},
      {"N", false, true, DrawPage::Operator, DrawPage::Number}, // the choice changed since it was stored
      {"O", true, true, DrawPage::Number, DrawPage::Number},
      {"O", false, false, DrawPage::Number, DrawPage::Operator},
      {"P", true, false, DrawPage::Board, DrawPage::Board},
      {"P", false, true, DrawPage::Number, DrawPage::Number},
      {"", true, false, DrawPage::Operator, DrawPage::Operator},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(draw::revealPage(c.mode, c.numberBeside), c.reveal) << c.mode << c.numberBeside;
    EXPECT_EQ(draw::rollingPage(c.mode, c.numberBeside, c.numberPageChosen), c.rolling)
        << c.mode << c.numberBeside << c.numberPageChosen;
  }
  EXPECT_EQ(draw::pageCode(DrawPage::Operator), "N");
  EXPECT_EQ(draw::pageCode(DrawPage::Number), "PE");
  EXPECT_EQ(draw::pageCode(DrawPage::Board), "G");
  EXPECT_EQ(draw::fullScreenHoldMs(false, 5000), 1800);
  EXPECT_EQ(draw::fullScreenHoldMs(true, 5000), 5000);
}

TEST(FullScreenPagesTest, AScreenWithoutAudienceFeedRevealsOnItsOwnPages) {
  draw::AudienceLink link;
  bool settled = false;
  EXPECT_FALSE(link.revealing(7, true, [&] { settled = true; }));
  EXPECT_FALSE(link.inView());
  EXPECT_FALSE(link.alternates());
  EXPECT_FALSE(link.text().has_value());
  link.release();
  EXPECT_FALSE(settled);
}

// A screen may be given its feed before its engine exists (75 balls) or after (90 balls):
// either way the feed follows the engine and sends the audience's draws back.
TEST(FullScreenPagesTest, TheFeedFollowsTheEngineWhicheverComesFirst) {
  const draw::Tirage75Engine engine(cards75::randomGame(3, 1), {}, {}, [](int) { return 0; });
  for (const bool feedFirst : {true, false}) {
    draw::DrawFeed feed;
    draw::AudienceLink link;
    int draws = 0;
    if (feedFirst) link.setFeed(feed);
    link.attach(engine, {.drawRandom = [&] { ++draws; }, .drawChosen = {}});
    if (!feedFirst) link.setFeed(feed);
    EXPECT_EQ(feed.engine(), &engine) << feedFirst;
    feed.drawRandom();
    EXPECT_EQ(draws, 1) << feedFirst;
    link.release();
  }
}

// A screen that closes after another has taken the feed over leaves that one's draw alone.
TEST(FullScreenPagesTest, ReleasingTheFeedEndsOnlyThisScreensDraw) {
  const draw::Tirage75Engine first(cards75::randomGame(3, 1), {}, {}, [](int) { return 0; });
  const draw::Tirage75Engine second(cards75::randomGame(3, 2), {}, {}, [](int) { return 0; });
  draw::DrawFeed feed;
  draw::AudienceLink closing, open;
  closing.setFeed(feed);
  closing.attach(first, {});
  open.setFeed(feed);
  open.attach(second, {});
  closing.release();
  EXPECT_EQ(feed.engine(), &second);
  open.release();
  EXPECT_FALSE(feed.attached());
  open.release(); // once forgotten, the feed is not told again
  EXPECT_FALSE(feed.attached());
}

} // namespace
