#include "texts/AudienceScreen.h"
#include "Cards75.h"
#include "Cards90.h"
#include "SettleRoll.h"
#include "draw/Tirage75Engine.h"
#include "draw/TirageDisplay.h"
#include "draw/TirageEngine.h"
#include "draw/windows/NumberBoard.h"
#include "draw/windows/Tirage.h"
#include "draw/windows/ZTBis.h"
#include "draw/windows/ZZBis.h"
#include "platform/windows/SevenSegmentDisplay.h"
#include "printing/windows/ImpMain.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using Mode = AudienceScreen::Mode;

namespace {

const QColor kWhite(255, 255, 255), kLime(0, 255, 0), kYellow(255, 255, 0);

// A 75-ball draw screen reduced to what the audience screen sees: its engine, and the
// announcements of each number through the feed.
struct Hall {
  Hall() {
    clearSettings();
    feed.attach(engine, {.drawRandom = [this] { ++randomAsked; }, .drawChosen = {}});
  }
  void draw(int number) {
    ASSERT_EQ(engine.drawChosen(number).status, draw::DrawOutcome::Accepted);
    feed.revealing(number);
    feed.shown(number);
  }
  TempFolder folder;
  ShellServices services{"Eng", "ZWK", folder.path()};
  draw::Tirage75Engine engine{cards75::randomGame(5, 1), {}, {}, [](int) { return 0; }};
  draw::DrawFeed feed;
  TAAEZBis screen{services, feed};
  int randomAsked = 0;
};

// A 90-ball draw screen over six cards, its audience screen beside; `settings` are stored
// before the screen opens.
struct LotoHall {
  explicit LotoHall(std::initializer_list<std::pair<const char*, const char*>> settings) {
    clearSettings();
    for (const auto& [name, value] : settings)
      EcrireValeurReg(name, value);
    start.cardLines = cards90::randomGame(6, 4);
    start.gamePath = services.gamesFolder() + "Loto.dat";
  }
  std::unique_ptr<TfrmTirage> open() {
    auto screen = std::make_unique<TfrmTirage>(services, start, nullptr,
                                               draw::DrawHooks{[](int) { return 0; }, nullptr, nullptr});
    screen->showPrintWindow = [](TMainForm&) {};
    screen->setAudience(feed);
    screen->show();
    return screen;
  }
  TempFolder folder;
  ShellServices services{"Eng", "ZWK", folder.path()};
  RecordingNotices notices;
  draw::DrawStart start;
  draw::DrawFeed feed;
  TZTestBis loto{services, feed};
};

} // namespace

TEST(AudienceScreenTest, OpensBlankAndFollowsEachNumberInEveryMode) {
  for (Mode mode : {Mode::Associated, Mode::Alternated, Mode::NumberOnly}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Hall hall;
    hall.feed.open();
    ASSERT_TRUE(hall.screen.isVisible());
    EXPECT_EQ(hall.screen.mode(), Mode::Associated);
    EXPECT_EQ(hall.screen.PnlGlob->colourOf(42), kWhite);
    EXPECT_EQ(hall.screen.numberPanel->digits->value(), "00");
    hall.screen.setMode(mode);
    EXPECT_EQ(hall.screen.PnlGaucheNb->isVisibleTo(&hall.screen), mode == Mode::Associated);

    hall.draw(3);
    hall.draw(17);
    ASSERT_EQ(hall.engine.drawChosen(42).status, draw::DrawOutcome::Accepted);
    hall.feed.revealing(42);
    EXPECT_EQ(hall.screen.PageControl1->currentWidget(),
              mode == Mode::Associated ? hall.screen.TabSheet2 : hall.screen.TabSheet1);
    hall.feed.shown(42);
    EXPECT_EQ(hall.screen.PnlGlob->colourOf(3), kLime);
    EXPECT_EQ(hall.screen.PnlGlob->colourOf(17), kLime);
    EXPECT_EQ(hall.screen.PnlGlob->colourOf(42), kYellow);
    EXPECT_EQ(hall.screen.PnlGlob->colourOf(5), kWhite);
    EXPECT_EQ(hall.screen.LblNumTirePE->text(), "    42    17    03");
    EXPECT_EQ(hall.screen.numberPage->digits->value(), "42");

    // Only the alternated mode goes back to the board, once its pause has run.
    EXPECT_EQ(hall.screen.backToBoard.isActive(), mode == Mode::Alternated);
    if (hall.screen.backToBoard.isActive()) hall.screen.Button2Click();
    EXPECT_EQ(hall.screen.PageControl1->currentWidget(),
              mode == Mode::NumberOnly ? hall.screen.TabSheet1 : hall.screen.TabSheet2);
  }
}

TEST(AudienceScreenTest, TakesTheColourThemeAtShowingAndKeepsItsOwnForAnUnknownOne) {
  Hall hall;
  const QColor before = hall.screen.numberPage->digits->litColour();
  EcrireValeurReg("AppliPresNv", "40");
  hall.feed.open();
  EXPECT_EQ(hall.screen.numberPage->digits->litColour(), before);
  hall.screen.hide();
  EcrireValeurReg("AppliPresNv", "7");
  hall.feed.open();
  const auto theme = draw::themeOf(7);
  ASSERT_TRUE(theme);
  // Its pair is made for light windows: on the hall's black pages it is turned round.
  EXPECT_EQ(hall.screen.numberPage->digits->litColour(), theme->unlit);
  EXPECT_EQ(hall.screen.numberPanel->digits->unlitColour(), theme->lit);
  EXPECT_EQ(hall.screen.PnlGlob->colourOf(1), kWhite); // the board keeps its colours
  // A decoration brings its own colours; plain digits take the theme's again.
  hall.screen.setNumberStyle(NumberDisplay::Style::Decorated,
                             platform::SevenSegmentDisplay::styleNames().value(4));
  ASSERT_NE(hall.screen.numberPage->digits->litColour(), theme->unlit);
  hall.screen.setNumberStyle(NumberDisplay::Style::Digits);
  EXPECT_EQ(hall.screen.numberPage->digits->litColour(), theme->unlit);
  clearSettings();
}

// With one monitor it is the draw screen's: there it stands below the draw screen, before and
// after the draw screen asks something. On the hall it steps off the top meanwhile (the two-screen
// test).
TEST(AudienceScreenTest, OnTheDrawScreensMonitorItIsNeverAboveEveryWindow) {
  Hall hall;
  hall.feed.open();
  ASSERT_TRUE(hall.screen.windowHandle());
  EXPECT_FALSE(hall.screen.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  { const draw::AudienceAside aside(hall.feed); }
  EXPECT_FALSE(hall.screen.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(hall.screen.isVisible());
}

// Its help and its banner's box belong to the hall's screen: it leaves the top while one is
// open, so the box comes above it.
TEST(AudienceScreenTest, StepsOffTheTopWhileItsOwnBoxIsOpen) {
  struct OnTopAtEachBox : RecordingNotices {
    int messageBox(const QString& text, const QString& title, platform::NoticeIcon icon,
                   platform::NoticeButtons buttons) override {
      onTop << window->flags().testFlag(Qt::WindowStaysOnTopHint);
      return RecordingNotices::messageBox(text, title, icon, buttons);
    }
    void taskDialog(const QString& title, const QString& content) override {
      onTop << window->flags().testFlag(Qt::WindowStaysOnTopHint);
      RecordingNotices::taskDialog(title, content);
    }
    QWindow* window = nullptr;
    QList<bool> onTop;
  } notices;
  Hall hall;
  hall.feed.open();
  notices.window = hall.screen.windowHandle();
  ASSERT_TRUE(notices.window);
  QAction* help = nullptr;
  for (QAction* action : hall.screen.menuBar()->actions())
    if (action->text() == hall.services.text(texts::AudienceHelp)) help = action;
  ASSERT_TRUE(help);
  help->trigger();
  QTest::mouseClick(hall.screen.PnlTextePE, Qt::LeftButton);
  ASSERT_EQ(notices.seen().size(), 2);
  EXPECT_EQ(notices.onTop, QList<bool>({false, false}));
  EXPECT_FALSE(notices.window->flags().testFlag(Qt::WindowStaysOnTopHint)) << "above the draw screen";
}

TEST(AudienceScreenTest, ADrawScreenThatClosedIsNeverCalledAndTheNextOneIsFollowed) {
  Hall hall;
  hall.feed.open();
  hall.screen.ActDraw->trigger();
  EXPECT_EQ(hall.randomAsked, 1);
  hall.draw(7);
  hall.screen.setMode(Mode::Alternated);

  hall.feed.detach();
  EXPECT_FALSE(hall.screen.isVisible());
  hall.screen.ActDraw->trigger();
  EXPECT_EQ(hall.randomAsked, 1);
  EXPECT_EQ(hall.screen.PnlGlob->colourOf(7), kWhite);

  // The next draw screen: the screen opens again in the associated mode over its numbers.
  draw::Tirage75Engine next(cards75::randomGame(3, 2), {}, {}, [](int) { return 0; });
  next.drawChosen(60);
  int asked = 0;
  hall.feed.attach(next, {.drawRandom = [&] { ++asked; }, .drawChosen = {}});
  hall.feed.open();
  EXPECT_TRUE(hall.screen.isVisible());
  EXPECT_EQ(hall.screen.mode(), Mode::Associated);
  EXPECT_EQ(hall.screen.PnlGlob->colourOf(60), kYellow);
  hall.screen.ActDraw->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(hall.randomAsked, 1);
}

// A number rolls here only while the screen is in view, and its end reaches the draw screen
// that asked for it, never one that has closed since.
TEST(AudienceScreenTest, ARollEndsTheRevealOfTheDrawScreenStillOpen) {
  Hall hall;
  int ended = 0;
  const auto roll = [&](int number) {
    EXPECT_EQ(hall.engine.drawChosen(number).status, draw::DrawOutcome::Accepted);
    return hall.feed.revealing(number, true, [&] { ++ended; });
  };
  EXPECT_FALSE(roll(3)); // hidden: the draw screen rolls its own labels
  EXPECT_FALSE(hall.screen.numberPanel->label->isRunning());

  hall.feed.open();
  EXPECT_TRUE(roll(17));
  EXPECT_TRUE(hall.screen.numberPanel->label->isRunning());
  EXPECT_EQ(hall.screen.numberPage->label->text(), "I17");
  settleRoll(hall.screen.numberPanel->label);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(hall.screen.numberPanel->label->text(), "I17");

  EXPECT_TRUE(roll(42));
  hall.feed.detach();
  settleRoll(hall.screen.numberPanel->label);
  EXPECT_EQ(ended, 1);
}

// While the number rolls on the hall's screen, the 90-ball screen shows it at once and
// stays on its page; the hall's board lights it once the roll has settled.
TEST(AudienceScreenTest, TheNinetyBallNumberRollsOnTheAudienceScreenAlone) {
  LotoHall hall({{"AnimCpt", "O"}, {"PleinEcr", "O"}, {"LectNm", "N"}, {"SonTirNm", "N"}});
  const std::unique_ptr<TfrmTirage> screen = hall.open();
  TZTestBis& loto = hall.loto;
  QWidget* page = screen->PageControl->currentWidget();
  screen->BntMultiEcran->click();
  screen->drawFromBoard(27);
  EXPECT_TRUE(loto.numberPanel->label->isRunning());
  for (platform::AnimatedLabel* label :
       {screen->lblCodeBreaker, screen->lblCodeBreakerE, screen->JvBehaviorLabelGhx}) {
    EXPECT_FALSE(label->isRunning());
    EXPECT_EQ(label->text(), "27");
  }
  EXPECT_EQ(screen->PageControl->currentWidget(), page);
  EXPECT_EQ(loto.PnlGlob->colourOf(27), kWhite);

  loto.numberPanel->label->setText("1%");
  screen->TimerTimer();
  EXPECT_EQ(screen->lblCodeBreaker->text(), "1%");
  EXPECT_EQ(loto.numberPage->label->text(), "1%");
  EXPECT_EQ(loto.numberPage->digits->value(), "17");

  settleRoll(loto.numberPanel->label);
  EXPECT_EQ(loto.PnlGlob->colourOf(27), kYellow);
  hall.notices.answer(platform::mrYes);
  screen->close();
}

TEST(AudienceScreenTest, TheNinetyBallTwinDrawsAClickedNumberAndReadsItsOwnSettings) {
  clearSettings();
  EcrireValeurReg("AffDigits", "N");
  EcrireValeurReg("UAffDigits", "O");
  EcrireValeurReg("UTxtHtPE", "Bingo du club");
  TempFolder folder;
  ShellServices services{"Eng", "ZWK", folder.path()};
  draw::TirageEngine engine(cards90::randomGame(4, 3), [](int) { return 0; });
  draw::DrawFeed feed;
  QList<int> picked;
  feed.attach(engine, {.drawRandom = {}, .drawChosen = [&](int n) { picked.append(n); }});
  TZTestBis loto(services, feed);
  feed.open();
  EXPECT_EQ(loto.numberPanel->style(), NumberDisplay::Style::Regular);
  EXPECT_NE(loto.PnlTextePE->text(), "Bingo du club");
  QTest::mouseClick(loto.PnlGlob, Qt::LeftButton, {}, loto.PnlGlob->cellRect(27).center());
  EXPECT_EQ(picked, QList<int>{27});
  feed.detach();
  QTest::mouseClick(loto.PnlGlob, Qt::LeftButton, {}, loto.PnlGlob->cellRect(28).center());
  EXPECT_EQ(picked, QList<int>{27});

  draw::DrawFeed bingoFeed;
  TAAEZBis bingo(services, bingoFeed);
  bingoFeed.open();
  EXPECT_EQ(bingo.numberPanel->style(), NumberDisplay::Style::Digits);
  EXPECT_EQ(bingo.PnlTextePE->text(), "Bingo du club");
}

TEST(AudienceScreenTest, TheNinetyBallDrawScreenFeedsItsAudienceScreen) {
  LotoHall hall({{"AnimCpt", "N"}, {"LectNm", "N"}, {"PleinEcr", "N"}});
  TZTestBis& loto = hall.loto;
  {
    const std::unique_ptr<TfrmTirage> screen = hall.open();
    screen->BntMultiEcran->click();
    ASSERT_TRUE(loto.isVisible());
    screen->drawFromBoard(27);
    QCoreApplication::processEvents();
    EXPECT_EQ(loto.PnlGlob->colourOf(27), kYellow);
    EXPECT_EQ(loto.LblNumTirePE->text(), "    27");

    hall.notices.answer(platform::mrYes);
    ASSERT_TRUE(screen->close());
    EXPECT_FALSE(loto.isVisible());
  }
  loto.ActDraw->trigger(); // the draw screen is gone: nothing to call
  EXPECT_FALSE(hall.feed.attached());
}

// The draw screen is modal: the audience screen it opens still takes the hall's clicks,
// while the windows behind the draw screen do not.
TEST(AudienceScreenTest, BesideTheModalDrawScreenItsMenuStillDraws) {
  Hall hall;
  QPushButton behind; // the main window
  int behindClicked = 0;
  QObject::connect(&behind, &QPushButton::clicked, [&behindClicked] { ++behindClicked; });
  behind.show();
  QDialog drawScreen;
  drawScreen.setModal(true);
  drawScreen.show();
  hall.feed.open();
  ASSERT_TRUE(hall.screen.isVisible());
  // A click through the window, as the platform delivers it: that path knows modality.
  const QMenuBar* bar = hall.screen.menuBar();
  const QPoint draw = bar->mapTo(&hall.screen, bar->actionGeometry(hall.screen.ActDraw).center());
  QTest::mouseClick(hall.screen.windowHandle(), Qt::LeftButton, {}, draw);
  EXPECT_EQ(hall.randomAsked, 1);
  QTest::mouseClick(behind.windowHandle(), Qt::LeftButton, {}, behind.rect().center());
  EXPECT_EQ(behindClicked, 0);
}

// A menu of the hall's closed by Escape leaves the digits typed next and their Enter to the draw
// screen's field, with the pointer resting on "Draw a number" and whether the compositor gave the
// hall's window the keyboard before the menu closed or only after.
TEST(AudienceScreenTest, EnterAfterAMenuClosedByEscapeDrawsTheTypedNumber) {
  for (const bool activeAsItCloses : {true, false}) {
    SCOPED_TRACE(activeAsItCloses ? "active as the menu closes" : "activated after");
    Hall hall;
    QDialog drawScreen;
    drawScreen.setModal(true);
    auto* typed = new QLineEdit(&drawScreen);
    int entered = 0;
    QObject::connect(typed, &QLineEdit::returnPressed, [&entered] { ++entered; });
    drawScreen.show();
    hall.feed.open();
    QMenuBar* bar = hall.screen.menuBar();
    QMenu* display = bar->actions().constFirst()->menu();
    ASSERT_NE(display, nullptr);
    QWidget* first = activeAsItCloses ? static_cast<QWidget*>(&hall.screen) : &drawScreen;
    first->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    typed->setFocus();
    bar->setActiveAction(display->menuAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == display; }));
    QTest::keyClick(display, Qt::Key_Escape);
    QTest::qWait(50);
    bar->setActiveAction(hall.screen.ActDraw); // the item under the pointer
    // The keyboard as the compositor gives it: to the hall's window, whatever Qt's active one.
    for (const char digit : {'6', '2'})
      QTest::keyClick(hall.screen.windowHandle(), digit);
    QTest::keyClick(hall.screen.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(hall.randomAsked, 0);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(typed->text(), QStringLiteral("62"));
  }
}
