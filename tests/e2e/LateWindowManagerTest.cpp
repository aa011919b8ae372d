// Windows open whole on the desk however late the window manager frames them. A manager busy as
// the program shows a window used to frame it where its contents had been asked to go: the title
// bar above the screen, out of the organiser's reach, and everything on the desk 20 px higher
// than where the organiser (and every other test here) finds it.
#include "EveningSteps.h"
#include "XSession.h"

#include <utility>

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

namespace {

// What opens windows as tall as the desk at every scale, where each scale puts it. The manager is
// held two seconds as a window shows, or only until the window asks for its size once shown: a
// manager that frames it then places it, then applies the size asked from the place asked before.
struct LateLink {
  const char* title;
  desk::ScaledPlace at;
  int heldMs;
};
constexpr LateLink kLateLinks[] = {{"Card creation", desk::kCreateCardsLinks, 2000},
                                   {"Reprint and view cards", desk::kReprintLinks, 2000},
                                   {"Game Options", desk::kPlayButtons, 100}};

} // namespace

class LateWindowManagerAtScale : public ::testing::TestWithParam<const char*> {};

// Each window opens with the manager held: its frame, as the manager tells it, ends on the desk
// with the title bar in reach.
TEST_P(LateWindowManagerAtScale, TallWindowsOpenWhole) {
  const QString scale = QString::fromLatin1(GetParam());
  XSession session(XSession::Contents::Desk, QStringLiteral(PELLANDRA_PROGRAM), scale);
  ASSERT_TRUE(session.started());
  const qulonglong main = e2e::waitForMainWindowAlone(session);
  ASSERT_TRUE(main) << "the main window came and the splash went";
  session.keepScreenshot(QStringLiteral("late-main-%1.png").arg(scale));
  for (const LateLink& link : kLateLinks) {
    const QPoint at = link.at.at(scale);
    // The manager gives the main window back the keyboard as the last window closes: a click it
    // is still busy focusing with is held up with it, and may come apart from its release.
    ASSERT_TRUE(XSession::waitUntil([&] { return session.activeWindow() == main; }))
        << "the main window is not active";
    session.clickWithWindowManagerHeld(at, link.heldMs);
    const qulonglong window = session.waitForWindow(QString::fromLatin1(link.title));
    ASSERT_TRUE(window) << link.title;
    QRect frame;
    XSession::waitUntil([&] {
      const QRect before = std::exchange(frame, session.frame(window));
      return frame.isValid() && frame == before && XSession::kDesk.contains(frame);
    });
    EXPECT_GE(frame.top(), 0) << link.title << " at " << GetParam() << ": the title bar is above the desk";
    EXPECT_TRUE(XSession::kDesk.contains(frame))
        << link.title << " at " << GetParam() << ": its frame " << frame.width() << "x" << frame.height()
        << "+" << frame.x() << "+" << frame.y() << " is off the desk";
    session.activate(window);
    session.key(QStringLiteral("Escape"));
    ASSERT_TRUE(session.waitUntilGone(window)) << link.title;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, LateWindowManagerAtScale, ::testing::Values("1", "1.25", "1.5"),
                         [](const auto& info) {
                           return std::string(info.param == std::string("1")      ? "At100"
                                              : info.param == std::string("1.25") ? "At125"
                                                                                  : "At150");
                         });
