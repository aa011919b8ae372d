#include "platform/windows/FullScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using platform::Landing;

namespace {

constexpr QRect kDesk(0, 0, 1366, 768), kHall(1366, 0, 1920, 1080);

} // namespace

// Only a compositor that puts a window leaving full screen under the pointer asks the organiser
// to move the pointer first.
TEST(FullScreenPlacementTest, OnlyWestonLikeCompositorsPlaceUnderThePointer) {
  const struct {
    bool wayland;
    const char* desktops;
    bool underPointer;
  } cases[] = {
      {true, "", true},     {true, "weston", true}, {true, "GNOME", false}, {true, "ubuntu:GNOME", false},
      {true, "KDE", false}, {false, "", false},     {false, "GNOME", false}};
  for (const auto& c : cases)
    EXPECT_EQ(platform::placesUnderPointer(c.wayland, QString::fromLatin1(c.desktops)), c.underPointer)
        << c.wayland << " " << c.desktops;
}

TEST(FullScreenPlacementTest, JudgesWhereTheWindowSystemPutTheWindow) {
  const struct {
    const char* what;
    platform::Landed landed;
    Landing landing;
  } cases[] = {
      {"full screen on the hall", {kHall, true, kHall}, Landing::FullScreen},
      {"full screen on the hall at a scale of 2, half the size the hall reports",
       {QRect(1366, 0, 960, 540), true, kHall},
       Landing::FullScreen},
      {"full screen on the desk", {kDesk, true, kDesk}, Landing::NotHonoured},
      {"full screen on the desk at a scale of 2: not on the hall",
       {QRect(0, 0, 683, 384), true, kDesk},
       Landing::OnItsWay},
      {"full screen, its frame moved without telling the window",
       {QRect(0, 0, 1920, 1080), true, kDesk},
       Landing::FullScreen},
      {"a normal window on the hall, not yet full screen",
       {QRect(1558, 108, 1536, 864), false, kHall},
       Landing::OnItsWay},
      {"a normal window on the desk", {QRect(100, 100, 800, 600), false, kDesk}, Landing::OnItsWay},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::judgeLanding(c.landed, kHall, kDesk), c.landing) << c.what;
}

TEST(FullScreenPlacementTest, TheWindowInsteadIsFourFifthsOfTheMonitorInItsMiddle) {
  EXPECT_EQ(platform::fourFifthsOf(kHall), QRect(1558, 108, 1536, 864));
  EXPECT_EQ(platform::fourFifthsOf(QRect(0, 32, 1366, 736)), QRect(137, 106, 1092, 588));
}

// The window system puts the window full screen over the monitor to keep clear (here the only
// one): it becomes the normal window of four fifths of it.
TEST(FullScreenPlacementTest, AWindowLandingOverTheMonitorToKeepClearBecomesTheWindowOfFourFifths) {
  QScreen* only = QGuiApplication::primaryScreen();
  QWidget window;
  platform::FullScreenPlacement placement(window, {});
  int placed = 0;
  QObject::connect(&placement, &platform::FullScreenPlacement::placed, [&] { ++placed; });
  QList<Qt::WindowState> states;
  placement.fullScreenOn(only, only, [&] {
    QObject::connect(window.windowHandle(), &QWindow::windowStateChanged,
                     [&](Qt::WindowState state) { states << state; });
  });
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return states.contains(Qt::WindowFullScreen) && states.last() == Qt::WindowNoState && window.isVisible();
  }));
  EXPECT_EQ(window.geometry(), platform::fourFifthsOf(only->availableGeometry()));
  // Told once the window has stood still at its place, not as it is shown.
  EXPECT_TRUE(QTest::qWaitFor([&] { return placed == 1; }));
}

// Contents asking for more room than the monitor has give way: the window is four fifths of the
// monitor, not the contents' size reaching past its edges.
TEST(FullScreenPlacementTest, TheWindowOfFourFifthsFitsAMonitorSmallerThanItsContents) {
  QScreen* only = QGuiApplication::primaryScreen();
  QWidget window;
  QWidget* contents = new QWidget;
  contents->setMinimumSize(only->availableGeometry().size() + QSize(200, 200));
  (new QVBoxLayout(&window))->addWidget(contents);
  platform::FullScreenPlacement placement(window, {});
  int placed = 0;
  QObject::connect(&placement, &platform::FullScreenPlacement::placed, [&] { ++placed; });
  placement.windowOn(only, {});
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.geometry(), platform::fourFifthsOf(only->availableGeometry()));
  EXPECT_EQ(placed, 0) << "told before the window manager could place it";
  EXPECT_TRUE(QTest::qWaitFor([&] { return placed == 1; }));
}
