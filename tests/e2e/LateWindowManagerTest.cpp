// The main window opens whole on the desk however late the window manager frames it. A manager
// busy as the program shows its window used to frame it where its contents had been asked to
// go: the title bar above the screen, out of the organiser's reach, and everything on the desk
// 20 px higher than where the organiser (and every other test here) finds it.
#include "EveningSteps.h"
#include "XSession.h"

#include <gtest/gtest.h>

namespace {

// Where the main window's contents lie on the desk: under openbox's 20 px title bar and
// beside its 1 px border, the frame at the desk's corner.
constexpr QPoint kMainWindowContents{1, 20};

// The main window, once the program has asked for it, shown or not.
bool mainWindowAskedFor(const XSession& session) {
  const QByteArray ids =
      session.run(QStringLiteral("xdotool"),
                  {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Pellandra$")});
  for (const QByteArray& id : ids.split('\n'))
    if (const qulonglong window = id.trimmed().toULongLong();
        window && session.geometry(window).width() > 1000)
      return true;
  return false;
}

} // namespace

TEST(DeskWindows, MainWindowOpensWholeWhenTheWindowManagerIsLate) {
  XSession session;
  ASSERT_TRUE(session.started());
  // The program takes far longer to come to its main window than the manager takes to stop here.
  session.pauseWindowManager(true);
  const bool askedFor = XSession::waitUntil([&] { return mainWindowAskedFor(session); }, 60000);
  session.pauseWindowManager(false);
  ASSERT_TRUE(askedFor);
  const qulonglong main = e2e::waitForMainWindow(session);
  ASSERT_TRUE(main);
  EXPECT_TRUE(XSession::waitUntil([&] { return session.geometry(main).topLeft() == kMainWindowContents; }))
      << "the main window's title bar is off the desk";
}
