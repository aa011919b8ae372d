// The projector taken away during the draw and another of a smaller size plugged in its place: the
// audience screen fills it, laid out for its size, its whole board in sight.
#include "BoardCells.h"
#include "EveningSteps.h"
#include "XSession.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace e2e;

TEST(HallBack, AudienceScreenIsLaidOutForAProjectorOfAnotherSize) {
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindow(session));
  // Opened without permanent moves, so the draw writes nothing to the game file.
  ASSERT_TRUE(openDrawPreparation(session, false));
  QList<qulonglong> before = session.windows();
  session.click(kLotoStartPlaying);
  ASSERT_TRUE(session.waitForNewWindow(before)) << "no draw screen";
  // Taken again after the draw screen came, so the draw screen is not mistaken for the audience
  // screen.
  before = session.windows();
  session.click(kLotoMultiScreen);
  const qulonglong audience = session.waitForNewWindow(before);
  ASSERT_TRUE(audience) << "no audience screen";
  ASSERT_TRUE(XSession::waitUntil([&] {
    // A non-empty result means a whole 90-ball board was found within the hall's area.
    return !findCells(session.screenshot(), XSession::kHall, 90).isEmpty();
  })) << "no board on the hall";

  session.unplugHall();
  ASSERT_TRUE(session.waitUntilGone(audience)) << "the audience screen stays";
  // The new output keeps the hall's top-left corner but is 1280x720.
  const QRect smaller(XSession::kHall.topLeft(), QSize(1280, 720));
  session.plugHall(smaller);
  // Any window matching the new output's geometry exactly counts as the audience screen filling
  // it.
  EXPECT_TRUE(XSession::waitUntil([&] {
    const QList<qulonglong> windows = session.windows();
    return std::any_of(windows.begin(), windows.end(),
                       [&](qulonglong window) { return session.geometry(window) == smaller; });
  })) << "the audience screen did not fill the projector";
  QList<QRect> board;
  EXPECT_TRUE(XSession::waitUntil([&] {
    // Searched only within the smaller output, so a board cut off by its edges is not found.
    board = findCells(session.screenshot(), smaller, 90);
    return !board.isEmpty();
  })) << "the projector shows no whole board";
  session.keepScreenshot(QStringLiteral("hall-back-smaller.png"));
  EXPECT_TRUE(session.started()) << "the program ended";
}
