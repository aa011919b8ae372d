// The 90-ball draw screen opens with the board at the width the organiser left it, opening after
// opening, and restored from maximised it lies whole on the desk, through the X server. (The
// 75-ball screen shares the splitter and the sizing: its drag and openings are tested offscreen.)
#include "BoardCells.h"
#include "EveningSteps.h"
#include "XSession.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// Opens the sample game's draw screen from the main window through its preparation; 0 when none came.
qulonglong openDraw(const XSession& session) {
  if (!openDrawPreparation(session, false)) return 0;
  const QList<qulonglong> before = session.windows();
  session.click(kLotoStartPlaying);
  return session.waitForNewWindow(before);
}

// The board's span on the desk once the draw screen stands still; empty when it shows none.
QRect boardOnDesk(const XSession& session) {
  if (session.stillPicture(XSession::kDesk).isNull()) return {};
  QRect span;
  for (const QRect& cell : findCells(session.screenshot(), XSession::kDesk, 90))
    span = span.united(cell);
  return span;
}

// Closes the draw screen as the organiser does: alt+F4, Enter on its question, the result list closed.
bool closeDraw(const XSession& session, qulonglong drawScreen) {
  const QList<qulonglong> before = session.windows();
  session.activate(drawScreen);
  session.key(QStringLiteral("alt+F4"));
  const qulonglong question = session.waitForNewWindow(before);
  if (!question) return false;
  session.activate(question);
  session.key(QStringLiteral("Return"));
  return closeShownResultList(session, before + QList<qulonglong>{question}) &&
         session.waitUntilGone(drawScreen);
}

// The board's widths at `count` openings in a row, each opened and closed again.
QList<int> boardWidths(const XSession& session, int count) {
  QList<int> widths;
  for (int opening = 0; opening < count; ++opening) {
    const qulonglong drawScreen = openDraw(session);
    if (!drawScreen) break;
    widths.append(boardOnDesk(session).width());
    if (!closeDraw(session, drawScreen)) break;
  }
  return widths;
}

// Restores the maximised `window` with a double click on its title bar, as the organiser does;
// false when it stays maximised.
bool restoreFromMaximised(const XSession& session, qulonglong window) {
  const QRect maximised = session.geometry(window);
  const QRect frame = session.frame(window);
  session.run(QStringLiteral("xdotool"),
              {QStringLiteral("mousemove"), QString::number(frame.center().x()),
               QString::number(frame.top() + 8), QStringLiteral("click"), QStringLiteral("--repeat"),
               QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("120"), QStringLiteral("1")});
  return XSession::waitUntil([&] { return session.geometry(window).width() < maximised.width(); });
}

} // namespace

// Two openings; a drag of the board's splitter and an opening; the screen restored from maximised
// and opened again: the board keeps its width throughout.
TEST(DrawScreenSizes, TheBoardKeepsItsWidthAndTheRestoredScreenLiesOnTheDesk) {
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindow(session));
  const QList<int> opened = boardWidths(session, 2);
  ASSERT_EQ(opened.size(), 2);
  EXPECT_GT(opened.first(), 300);
  EXPECT_EQ(opened.last(), opened.first()) << "the board's width drifts";

  // A width dragged on the maximised screen is the one it opens with: the handle is left of the board.
  qulonglong drawScreen = openDraw(session);
  ASSERT_TRUE(drawScreen);
  const QRect board = boardOnDesk(session);
  ASSERT_TRUE(board.isValid());
  const QPoint handle(board.left() - 5, board.center().y());
  session.run(QStringLiteral("xdotool"),
              {QStringLiteral("mousemove"), QString::number(handle.x()), QString::number(handle.y()),
               QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
               QString::number(handle.x() + 40), QString::number(handle.y()), QStringLiteral("mousemove"),
               QString::number(handle.x() + 80), QString::number(handle.y()), QStringLiteral("mouseup"),
               QStringLiteral("1")});
  const int dragged = boardOnDesk(session).width();
  EXPECT_LT(dragged, board.width() - 40) << "the drag did not narrow the board";
  ASSERT_TRUE(closeDraw(session, drawScreen));
  drawScreen = openDraw(session);
  ASSERT_TRUE(drawScreen);
  EXPECT_EQ(boardOnDesk(session).width(), dragged) << "the dragged width was lost";

  // Restored, the screen lies whole on the desk, its frame included, and the board keeps its
  // width at the next opening.
  ASSERT_TRUE(restoreFromMaximised(session, drawScreen));
  const QRect restored = session.settledPlace(drawScreen, [](QRect) { return true; });
  session.keepScreenshot(QStringLiteral("draw-screen-restored.png"));
  EXPECT_TRUE(XSession::kDesk.contains(session.frame(drawScreen)))
      << "restored to " << restored.x() << "," << restored.y() << " " << restored.width() << "x"
      << restored.height();
  ASSERT_TRUE(closeDraw(session, drawScreen));
  EXPECT_EQ(boardWidths(session, 1), QList<int>{dragged}) << "after a restored closing";
}
