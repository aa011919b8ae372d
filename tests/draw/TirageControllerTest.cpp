/*
 * Tests the controller that lets one draw step run at a time over either engine and a DrawTimer. A
 * request draws, calls announce and keeps the step running until announcementDone; meanwhile other
 * requests and cancels are refused. The automatic draw waits its interval on the timer after each
 * announcement, says Done before its last number, and is stopped by stopAutomatic, close or reset.
 * FakeTimer moves only on advance, so each test decides when a wait ends.
 */
#include "draw/TirageController.h"
#include "Cards75.h"
#include "Cards90.h"
#include "draw/Tirage75Engine.h"
#include "draw/TirageEngine.h"

#include <gtest/gtest.h>

using draw::AutoState;
using draw::DrawSource;
using draw::TirageController;
using Refusal = draw::TirageController::Refusal;

namespace {

// A one-shot timer on a clock that only moves when the test says so.
class FakeTimer : public draw::DrawTimer {
public:
  // Starting again replaces the pending timeout and counts its delay from the current clock.
  void start(int milliseconds, std::function<void()> timeout) override {
    due_ = now_ + milliseconds;
    timeout_ = std::move(timeout);
    active_ = true;
  }
  void stop() override { active_ = false; }
  bool isActive() const override { return active_; }
  void advance(int milliseconds) {
    const long long until = now_ + milliseconds;
    // The clock is set to each due time and the timer made inactive before its timeout runs, so a
    // timeout that starts the timer again counts from that moment. For example, start(1000)
    // followed by advance(3000) fires at 1000, 2000 and 3000.
    while (active_ && due_ <= until) {
      now_ = due_;
      active_ = false;
      timeout_();
    }
    now_ = until;
  }

private:
  long long now_ = 0, due_ = 0;
  bool active_ = false;
  std::function<void()> timeout_;
};

struct Fixture {
  // Member order builds the timer and the engine before the controller that takes them; the picker
  // always returns index 0.
  Fixture() : engine(cards90::randomGame(50, 3), [](int) { return 0; }), controller(engine, timer) {}
  FakeTimer timer;
  draw::TirageEngine engine;
  TirageController controller;
};

} // namespace

TEST(TirageControllerTest, OneStepAtATimeWhateverAsksForIt) {
  Fixture f;
  int announced = 0;
  // announcementDone is not called here, so the first random step is still running for the
  // requests that follow.
  f.controller.announce = [&](const draw::DrawOutcome&) { ++announced; }; // ends later
  EXPECT_EQ(f.controller.requestRandom().refusal, Refusal::None);
  EXPECT_TRUE(f.controller.stepRunning());
  EXPECT_EQ(f.controller.requestRandom(DrawSource::Button).refusal, Refusal::StepRunning);
  EXPECT_EQ(f.controller.requestChosen(50, DrawSource::Board).refusal, Refusal::StepRunning);
  EXPECT_EQ(f.controller.requestChosen(50, DrawSource::Typed).refusal, Refusal::StepRunning);
  // A cancel during a step gives no result at all.
  EXPECT_FALSE(f.controller.cancel(1).has_value());
  f.controller.announcementDone();
  EXPECT_EQ(f.controller.requestChosen(50, DrawSource::Typed).refusal, Refusal::None);
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(f.engine.drawnCount(), 2);

  f.controller.announcementDone();
  // A blocked board refuses only numbers picked on the board; a typed number still goes through.
  f.controller.setBoardBlocked(true);
  EXPECT_EQ(f.controller.requestChosen(60, DrawSource::Board).refusal, Refusal::BoardBlocked);
  EXPECT_EQ(f.controller.requestChosen(60, DrawSource::Typed).refusal, Refusal::None);
}

TEST(TirageControllerTest, AutomaticDrawWaitsItsIntervalAfterEachAnnouncement) {
  Fixture f;
  f.controller.announce = [](const draw::DrawOutcome&) {}; // the announcement ends later
  // The first draw waits the first interval, 2000 ms: nothing is out at 1999 and one number is out
  // at 2000.
  ASSERT_EQ(f.controller.startAutomatic(2000, 1000), TirageController::AutoStart::Started);
  f.timer.advance(1999);
  EXPECT_EQ(f.engine.drawnCount(), 0);
  f.timer.advance(1);
  EXPECT_EQ(f.engine.drawnCount(), 1);
  f.timer.advance(5000); // the announcement is still running: no wait has started
  EXPECT_EQ(f.engine.drawnCount(), 1);
  // Manual requests wait until the operator stops the automation.
  EXPECT_EQ(f.controller.requestRandom(DrawSource::Button).refusal, Refusal::StepRunning);
  f.controller.announcementDone();
  EXPECT_EQ(f.controller.requestRandom(DrawSource::Button).refusal, Refusal::Automatic);
  EXPECT_EQ(f.controller.requestChosen(5, DrawSource::Board).refusal, Refusal::Automatic);
  // The wait began at announcementDone, so 2000 ms later the second number is out.
  f.timer.advance(2000);
  EXPECT_EQ(f.engine.drawnCount(), 2);
  f.controller.announcementDone();

  f.controller.stopAutomatic(); // a turn waiting draws nothing afterwards
  f.timer.advance(10000);
  EXPECT_EQ(f.engine.drawnCount(), 2);
  EXPECT_EQ(f.controller.autoState(), AutoState::Off);
  EXPECT_EQ(f.controller.requestRandom().refusal, Refusal::None);
}

TEST(TirageControllerTest, AutomaticDrawSaysDoneBeforeDrawingTheLastNumber) {
  Fixture f;
  // 88 numbers are out before the automatic draw starts; no announce is set here, and each
  // interval draws without announcementDone.
  for (int n = 1; n <= 88; ++n)
    f.engine.drawChosen(n);
  std::vector<std::pair<AutoState, int>> states; // with the numbers out at the change
  f.controller.autoStateChanged = [&](AutoState s) { states.emplace_back(s, f.engine.drawnCount()); };
  ASSERT_EQ(f.controller.startAutomatic(1000, 0), TirageController::AutoStart::Started);
  f.timer.advance(1000);
  f.timer.advance(1000);
  EXPECT_EQ(f.engine.drawnCount(), 90);
  EXPECT_EQ(states,
            (std::vector<std::pair<AutoState, int>>{{AutoState::Running, 88}, {AutoState::Done, 89}}));
  f.timer.advance(60000);
  EXPECT_EQ(f.controller.autoState(), AutoState::Done);
  EXPECT_EQ(f.controller.requestRandom().refusal, Refusal::Automatic); // until stopped
  // Once stopped, starting again reports that every number is drawn.
  f.controller.stopAutomatic();
  EXPECT_EQ(f.controller.startAutomatic(1000, 0), TirageController::AutoStart::AllDrawn);
}

TEST(TirageControllerTest, ClosingAndResettingStopTheAutomaticDrawFirst) {
  Fixture closing;
  closing.controller.startAutomatic(1000, 0);
  closing.timer.advance(3000);
  ASSERT_EQ(closing.engine.drawnCount(), 3);
  // Closing stops the waiting turn and refuses later requests and restarts.
  closing.controller.close();
  closing.timer.advance(60000);
  EXPECT_EQ(closing.engine.drawnCount(), 3); // the results written now stay the last word
  EXPECT_EQ(closing.controller.requestRandom().refusal, Refusal::Closed);
  EXPECT_EQ(closing.controller.startAutomatic(1000, 0), TirageController::AutoStart::Refused);

  Fixture resetting;
  resetting.controller.startAutomatic(1000, 0);
  resetting.timer.advance(3000);
  // Reset stops the automation as well as clearing the engine, so no pending timeout draws
  // afterwards.
  resetting.controller.reset();
  resetting.timer.advance(60000);
  EXPECT_EQ(resetting.engine.drawnCount(), 0);
  EXPECT_EQ(resetting.controller.autoState(), AutoState::Off);
  EXPECT_EQ(resetting.controller.requestRandom().refusal, Refusal::None);
}

TEST(TirageControllerTest, TypedNumbersAndSecondsAreChecked) {
  // Typed numbers are trimmed and may have a leading zero; they run from 1 to 90 unless another
  // bound is given, and signs, letters and decimals are refused.
  EXPECT_EQ(draw::parseTypedNumber(" 7 "), 7);
  EXPECT_EQ(draw::parseTypedNumber("07"), 7);
  EXPECT_EQ(draw::parseTypedNumber("90"), 90);
  for (const char* bad : {"", "0", "91", "-5", "7a", "1.5"})
    EXPECT_FALSE(draw::parseTypedNumber(bad)) << bad;

  int ms = 0;
  EXPECT_EQ(draw::checkAutoSeconds("2", &ms), draw::SecondsCheck::Ok);
  EXPECT_EQ(ms, 2000);
  // A comma is read as the decimal mark, so "1,5" becomes 1500 ms; 0 and 201 fall outside the
  // accepted range, and the millisecond pointer may be left out.
  EXPECT_EQ(draw::checkAutoSeconds("1,5", &ms), draw::SecondsCheck::Ok);
  EXPECT_EQ(ms, 1500);
  EXPECT_EQ(draw::checkAutoSeconds("201"), draw::SecondsCheck::OutOfRange);
  EXPECT_EQ(draw::checkAutoSeconds("0"), draw::SecondsCheck::OutOfRange);
  EXPECT_EQ(draw::checkAutoSeconds("abc"), draw::SecondsCheck::NotNumber);
  EXPECT_EQ(draw::checkAutoSeconds(""), draw::SecondsCheck::NotNumber);
}

TEST(TirageControllerTest, TheBingoDrawGoesThroughTheSameStepsUpToItsSeventyFifthNumber) {
  EXPECT_EQ(draw::parseTypedNumber("75", 75), 75);
  for (const char* bad : {"76", "7.", "0", "", "ab"})
    EXPECT_FALSE(draw::parseTypedNumber(bad, 75)) << bad;

  FakeTimer timer;
  draw::Tirage75Engine engine(cards75::randomGame(20, 5), {}, {}, [](int) { return 0; });
  TirageController controller(engine, timer);
  // With 73 numbers out, five seconds give two draws, and Done is reported with 74 out, before the
  // 75th.
  for (int n = 1; n <= 73; ++n)
    engine.drawChosen(n);
  std::vector<int> doneAt;
  controller.autoStateChanged = [&](AutoState s) {
    if (s == AutoState::Done) doneAt.push_back(engine.drawnCount());
  };
  ASSERT_EQ(controller.startAutomatic(1000, 0), TirageController::AutoStart::Started);
  timer.advance(5000);
  EXPECT_EQ(engine.drawnCount(), 75);
  EXPECT_EQ(doneAt, std::vector<int>{74});
  controller.stopAutomatic();
  EXPECT_EQ(controller.startAutomatic(1000, 0), TirageController::AutoStart::AllDrawn);
}
