// The audience screen on a desk with two monitors: Qt's offscreen platform configured with
// two screens, the organiser's on the left and the hall's on the right.
#include "Cards75.h"
#include "draw/Tirage75Engine.h"
#include "draw/windows/ZZBis.h"
#include "platform/windows/Application.h"
#include "shell/Services.h"
#include "support/TempFolder.h"
#include "support/TemporaryHome.h"

#include "texts/AudienceScreen.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every window the keyboard reaches from now on, however briefly.
class KeyboardMoves {
public:
  KeyboardMoves() {
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &receiver_,
                     [this](QWindow* window) { reached_.append(window); });
  }
  bool reached(const QWidget& window) const { return reached_.contains(window.windowHandle()); }

private:
  QObject receiver_;
  QList<QWindow*> reached_;
};

// A 75-ball draw screen, open, modal and active, with a field; its audience screen not shown yet.
struct DrawScreenAndHall {
  DrawScreenAndHall() {
    feed.attach(engine, {});
    drawScreen.open();
    typed->setFocus();
  }
  TempFolder folder;
  ShellServices services{"Eng", "ZWK", folder.path()};
  draw::Tirage75Engine engine{cards75::randomGame(3, 1), {}, {}, [](int) { return 0; }};
  draw::DrawFeed feed;
  QDialog drawScreen;
  QLineEdit* typed = new QLineEdit(&drawScreen);
  TAAEZBis screen{services, feed};
};

bool hasKeyboard(const QWidget& window) { return QGuiApplication::focusWindow() == window.windowHandle(); }

} // namespace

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
  // On the hall it stays above every window, and steps off the top while the draw screen asks
  // something.
  const auto onTop = [&] { return screen.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint); };
  EXPECT_TRUE(onTop());
  {
    const draw::AudienceAside aside(feed);
    EXPECT_FALSE(onTop());
  }
  EXPECT_TRUE(onTop());

  // Full screen on the draw screen's monitor would hide the draw screen; the window that stands
  // there instead stays below it.
  screen.showOnAudienceMonitor(screens[0]);
  EXPECT_FALSE(screen.isFullScreen());
  EXPECT_EQ(screen.screen(), screens[0]);
  EXPECT_EQ(screen.geometry(), QRect(160, 100, 1280, 800));
  EXPECT_FALSE(onTop());
  { const draw::AudienceAside aside(feed); }
  EXPECT_FALSE(onTop());

  screen.showOnAudienceMonitor(screens[1]);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return screen.isFullScreen() && screen.geometry() == screens[1]->geometry(); }));
}

// Each monitor by its role, its size and its connector: the draw screen's is the desk.
TEST(AudienceTwoScreensTest, TheMonitorMenuSaysWhichMonitorIsTheDeskAndWhichTheHall) {
  TempFolder folder;
  ShellServices services{"Eng", "ZWK", folder.path()};
  draw::DrawFeed feed;
  TAAEZBis screen(services, feed);
  QMenu* monitors = nullptr;
  for (QAction* action : screen.menuBar()->actions())
    if (action->text() == services.text(texts::AudienceMonitorMenu)) monitors = action->menu();
  ASSERT_TRUE(monitors);
  const auto items = [&] {
    emit monitors->aboutToShow();
    QStringList texts;
    for (const QAction* action : monitors->actions())
      texts << action->text();
    return texts;
  };
  EXPECT_EQ(items(), QStringList({"Desk \u2014 1600x1000 (Desk)", "Hall \u2014 1920x1080 (Hall)"}));

  // A draw screen on the right-hand monitor makes that one the desk.
  QDialog drawScreen;
  drawScreen.setGeometry(QRect(QPoint(1700, 100), QSize(400, 300)));
  drawScreen.open();
  ASSERT_EQ(QApplication::activeModalWidget(), &drawScreen);
  EXPECT_EQ(items(), QStringList({"Hall \u2014 1600x1000 (Desk)", "Desk \u2014 1920x1080 (Hall)"}));
}

// The organiser types the numbers on the draw screen: once the audience screen stands on the
// hall, the keyboard is the draw screen's again, whatever the window system did with it meanwhile;
// what reaches the audience screen all the same goes on to the draw screen.
TEST(AudienceTwoScreensTest, TheDrawScreenKeepsTheKeyboardOnceTheAudienceScreenIsUp) {
  DrawScreenAndHall desk;
  ASSERT_TRUE(QTest::qWaitFor([&] { return hasKeyboard(desk.drawScreen); }));
  desk.feed.open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return desk.screen.isFullScreen() && desk.screen.isVisible(); }));
  // As a window system may do with a window it maps.
  const KeyboardMoves moves;
  desk.screen.windowHandle()->requestActivate();
  ASSERT_TRUE(QTest::qWaitFor([&] { return moves.reached(desk.screen); }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return hasKeyboard(desk.drawScreen); },
                              3 * platform::FullScreenPlacement::kAnswerMs));
  EXPECT_EQ(desk.screen.screen(), QGuiApplication::screens().at(1));

  // Keys the audience screen is given all the same reach the draw screen's field.
  QTest::keyClicks(&desk.screen, QStringLiteral("45"));
  EXPECT_EQ(desk.typed->text(), QStringLiteral("45"));
}

// Moved to the desk, where it stands below the draw screen: a window system that gives it the
// keyboard as it places it gets asked at once for the draw screen's, while it still holds the
// keyboard (a Wayland compositor takes the request only from the window that does). Once it stands,
// the organiser may bring it forward and type in it.
TEST(AudienceTwoScreensTest, OnTheDeskTheKeyboardGoesBackAtOnceWhilePlacedNotOnceItStands) {
  DrawScreenAndHall desk;
  desk.feed.open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return desk.screen.isFullScreen() && !desk.screen.beingPlaced(); }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return hasKeyboard(desk.drawScreen); }));

  desk.screen.showOnAudienceMonitor(QGuiApplication::screens().at(0));
  ASSERT_TRUE(desk.screen.beingPlaced());
  const KeyboardMoves moves;
  desk.screen.windowHandle()->requestActivate();
  ASSERT_TRUE(QTest::qWaitFor([&] { return moves.reached(desk.screen); }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return hasKeyboard(desk.drawScreen); },
                              platform::FullScreenPlacement::kAnswerMs / 2));
  EXPECT_TRUE(desk.screen.beingPlaced());

  ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.screen.beingPlaced(); },
                              20 * platform::FullScreenPlacement::kAnswerMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return hasKeyboard(desk.drawScreen); }));
  desk.screen.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return hasKeyboard(desk.screen); }));
  QTest::qWait(platform::FullScreenPlacement::kAnswerMs);
  EXPECT_TRUE(hasKeyboard(desk.screen)) << "the audience screen did not keep the keyboard once it stood";
}

// A code read over the hall's screen as it is placed opens a notice, which takes the keyboard: it
// keeps it as the screen stands, so that Enter answers it and presses nothing on the draw screen.
TEST(AudienceTwoScreensTest, ANoticeThatTookTheKeyboardMeanwhileKeepsItAsTheAudienceScreenStands) {
  DrawScreenAndHall desk;
  ASSERT_TRUE(QTest::qWaitFor([&] { return hasKeyboard(desk.drawScreen); }));
  desk.feed.open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return desk.screen.isVisible() && desk.screen.beingPlaced(); }));
  // A click on it (the window system gives it the keyboard), which it gives back at once.
  const KeyboardMoves moves;
  desk.screen.windowHandle()->requestActivate();
  ASSERT_TRUE(QTest::qWaitFor([&] { return moves.reached(desk.screen) && hasKeyboard(desk.drawScreen); }));

  QMessageBox notice(QMessageBox::Information, QStringLiteral("Information"), QStringLiteral("Unknown card"),
                     QMessageBox::Ok, &desk.drawScreen);
  notice.setWindowModality(Qt::NonModal);
  notice.show();
  notice.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return hasKeyboard(notice); }));
  ASSERT_TRUE(desk.screen.beingPlaced());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.screen.beingPlaced(); },
                              20 * platform::FullScreenPlacement::kAnswerMs));
  QTest::qWait(2 * platform::FullScreenPlacement::kAnswerMs); // as it stands
  EXPECT_TRUE(hasKeyboard(notice)) << "the draw screen took the keyboard from the notice";
}

int main(int argc, char** argv) {
  TemporaryHome home;
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PELLANDRA_TWO_SCREENS);
  platform::Application app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
