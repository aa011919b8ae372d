// Keys typed on the draw screens land only where the organiser aims, through the X server.
#include "BoardCells.h"
#include "EveningSteps.h"
#include "HallFiles.h"
#include "XSession.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

const QString kLotoGame = QStringLiteral("Lotto Game Demonstration.dat");
constexpr QPoint kLotoStart{1056, 647}, kLotoMultiScreen{1206, 306};
// "Standing" and its "Permanent - without Grid", then on the number page the typed number's field
// and the seconds' field beside "Randow Draw each".
constexpr QPoint kStanding{536, 689}, kWithoutGrid{640, 721}, kTypedNumber{310, 728}, kSeconds{690, 728};

int drawnOn(const XSession& session, const QList<QRect>& board) {
  const QImage screen = session.screenshot();
  int drawn = 0;
  for (const QRect& cell : board)
    drawn += isDrawnColour(cellColour(screen, cell)) ? 1 : 0;
  return drawn;
}

} // namespace

// On the 90-ball number page a number typed and Enter draws that number alone, and seconds typed
// and Enter start the automatic draw, which goes on drawing: no button takes the Enter. The hall's
// board shows the numbers.
TEST(DrawKeys, LotoNumberPageTypedNumberAndSecondsTakeEnter) {
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindow(session));
  const QString home = session.dataHome();
  ASSERT_TRUE(openDrawPreparation(session, false));
  QList<qulonglong> before = session.windows();
  session.click(kLotoStart);
  const qulonglong drawScreen = session.waitForNewWindow(before);
  ASSERT_TRUE(drawScreen);
  before = session.windows();
  session.click(kLotoMultiScreen);
  const qulonglong audience = session.waitForNewWindow(before);
  ASSERT_TRUE(audience);
  QList<QRect> board;
  ASSERT_TRUE(XSession::waitUntil([&] {
    board = findCells(session.screenshot(), session.geometry(audience), 90);
    return !board.isEmpty();
  }));
  session.activate(drawScreen);
  session.click(kStanding);
  session.click(kWithoutGrid);

  session.click(kTypedNumber);
  session.type(QStringLiteral("27"));
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(XSession::waitUntil([&] { return drawnOn(session, board) == 1; }))
      << "the typed number was not drawn";

  session.click(kSeconds);
  session.type(QStringLiteral("3"));
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(XSession::waitUntil([&] { return drawnOn(session, board) >= 3; }, 40000))
      << "the automatic draw did not go on";
  session.keepScreenshot(QStringLiteral("keys-loto-automatic.png"));

  before = session.windows();
  session.activate(drawScreen);
  session.key(QStringLiteral("alt+F4"));
  const qulonglong question = session.waitForNewWindow(before);
  ASSERT_TRUE(question) << "closing the draw screen asked nothing";
  session.activate(question);
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(closeShownResultList(session, before + QList<qulonglong>{question}));
  ASSERT_TRUE(session.waitUntilGone(drawScreen));
  const QStringList lists = resultLists(home, kLotoGame);
  ASSERT_EQ(lists.size(), 1);
  EXPECT_TRUE(readResultList(home, lists.first()).drawn.contains(27));
}
