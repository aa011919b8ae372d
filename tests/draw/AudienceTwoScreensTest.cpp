// The audience screen on a desk with two monitors: Qt's offscreen platform configured with
// two screens, the organiser's on the left and the hall's on the right.
#include "Cards75.h"
#include "draw/Tirage75Engine.h"
#include "draw/windows/ZZBis.h"
#include "platform/windows/Application.h"
#include "shell/Services.h"
#include "support/TempFolder.h"
#include "support/TemporaryHome.h"

#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

TEST(AudienceTwoScreensTest, OpensFullScreenOnTheSecondMonitorAndMovesWhereTheOrganiserChooses) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  ASSERT_EQ(QGuiApplication::primaryScreen(), screens[0]);
  TempFolder folder;
  ShellServices services{"Eng", "ZWK", folder.path()};
  draw::Tirage75Engine engine(cards75::randomGame(3, 1), {}, {}, [](int) { return 0; });
  draw::DrawFeed feed;
  feed.attach(engine, {});
  TAAEZBis screen(services, feed);
  feed.open();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return screen.isFullScreen() && screen.geometry() == screens[1]->geometry(); }));
  EXPECT_EQ(screen.screen(), screens[1]);
  EXPECT_EQ(screen.geometry(), QRect(1600, 0, 1920, 1080));

  // Full screen on the draw screen's monitor would hide the draw screen.
  screen.showOnAudienceMonitor(screens[0]);
  EXPECT_FALSE(screen.isFullScreen());
  EXPECT_EQ(screen.screen(), screens[0]);
  EXPECT_EQ(screen.geometry(), QRect(160, 100, 1280, 800));

  screen.showOnAudienceMonitor(screens[1]);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return screen.isFullScreen() && screen.geometry() == screens[1]->geometry(); }));
}

int main(int argc, char** argv) {
  TemporaryHome home;
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PELLANDRA_TWO_SCREENS);
  platform::Application app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
