// A bar-code reader left on all evening: read in the draw preparation, which takes codes, also
// under a French layout, and in a draw screen, which takes none, through the X server only.
#include "BoardCells.h"
#include "EveningSteps.h"
#include "HallFiles.h"
#include "XSession.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

const QString kReaderGame = QStringLiteral("Lotto Game Demonstration.dat");
constexpr QPoint kReaderStartPlaying{1056, 647};
constexpr QPoint kReaderExit{514, 519}, kReaderExitClose{553, 562};

} // namespace

TEST(HallEvening, ReaderInThePreparationAndTheDrawScreen) {
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindow(session));
  const QString home = session.dataHome();
  const auto codeOf = [&](int card) { return cardCode(home, kReaderGame, card); };
  ASSERT_EQ(codeOf(401).size(), 13);
  const auto inPlay = [&](int card) { return cardState(home, kReaderGame, card) == QLatin1String("J"); };

  // A double read (the card read twice in one burst) is one read: the card stays in play.
  const qulonglong preparation = openDrawPreparation(session, true);
  ASSERT_TRUE(preparation);
  ASSERT_FALSE(inPlay(401));
  session.activate(preparation);
  session.type(codeOf(401) + QLatin1Char('\n') + codeOf(401) + QLatin1Char('\n'));

  EXPECT_TRUE(XSession::waitUntil([&] { return inPlay(401); })) << "the card read went nowhere";
  EXPECT_FALSE(XSession::waitUntil([&] { return !inPlay(401); }, 3000))
      << "the double read took the card out";

  // A reader left on its US keyboard setting under a French layout: the number row it presses
  // types & é " ' ( - è _ ç à, and the card still goes into play.
  session.run(QStringLiteral("setxkbmap"), {QStringLiteral("fr")});
  ASSERT_TRUE(QString::fromLatin1(session.run(QStringLiteral("xmodmap"), {QStringLiteral("-pke")}))
                  .simplified()
                  .contains(QLatin1String("keycode 10 = ampersand")))
      << "the server took no French layout";
  session.activate(preparation);
  session.scanWithUsKeys(codeOf(402));
  EXPECT_TRUE(XSession::waitUntil([&] { return inPlay(402); })) << "a US reader read nothing under French";
  session.run(QStringLiteral("setxkbmap"), {QStringLiteral("us")});

  // The draw screen takes no code: a code read there, where the focus is as it opens, draws no
  // number and presses nothing, and a notice says so.
  QList<qulonglong> before = session.windows();
  session.click(kReaderStartPlaying);
  const qulonglong drawScreen = session.waitForNewWindow(before);
  ASSERT_TRUE(drawScreen);
  QList<QRect> board;
  ASSERT_TRUE(XSession::waitUntil([&] {
    board = findCells(session.screenshot(), session.geometry(drawScreen), 90);
    return !board.isEmpty();
  }));
  session.activate(drawScreen);
  ASSERT_TRUE(readCodeIsNoticed(session, codeOf(503))) << "a code read in the draw screen went unsaid";
  EXPECT_FALSE(XSession::waitUntil([&] { return drawnCells(session.screenshot(), board) > 0; }, 3000))
      << "a code read in the draw screen drew a number";
  session.keepScreenshot(QStringLiteral("draw-screen-after-a-code.png"));

  // Nor does a code answer the question of closing the session.
  session.click(kReaderExit);
  before = session.windows();
  session.click(kReaderExitClose);
  const qulonglong question = session.waitForNewWindow(before);
  ASSERT_TRUE(question) << "closing the draw asked nothing";
  session.activate(question);
  session.scan(codeOf(503));
  EXPECT_FALSE(session.waitUntilGone(question, 3000)) << "a code answered the question";
  EXPECT_TRUE(session.exists(drawScreen));
  session.activate(question);
  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(session.waitUntilGone(question));
  EXPECT_TRUE(session.exists(drawScreen)) << "the question's No closed the draw";
}
