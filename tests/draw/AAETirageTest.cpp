#include "draw/windows/AAETirage.h"
#include "BingoDraw.h"
#include "Cards75.h"
#include "SettleRoll.h"
#include "SplitterDrag.h"
#include "draw/windows/BoardSplitter.h"
#include "draw/windows/CardView75.h"
#include "draw/windows/HallBoard.h"
#include "draw/windows/NumberBoard.h"
#include "draw/windows/NumberDisplay.h"
#include "draw/windows/ZZBis.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "platform/windows/AnimatedLabel.h"
#include "platform/windows/Led.h"
#include "platform/windows/SevenSegmentDisplay.h"
#include "printing/windows/ImpMain.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/windows/ScreenFit.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"
#include "support/RecordingWavePlayer.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace pt = draw::tmasque;
using bingodraw::Bingo;

TEST(AAETirageTest, TypedAndBoardNumbersAreCheckedAndTheWinnersListed) {
  Bingo bingo;
  TfrmAAETirage& w = bingo.window;
  EXPECT_FALSE(w.ListBox7->isVisibleTo(&w)); // no pattern B, nor its lamp
  EXPECT_FALSE(w.indicators[2]->isVisibleTo(&w));
  w.Button6->click();
  for (QListWidget* list : {w.ListBox6, w.ListBox7, w.ListBox8, w.ListBox9})
    EXPECT_FALSE(list->isVisibleTo(&w));
  w.Button5->click();
  for (QListWidget* list : {w.ListBox6, w.ListBox8, w.ListBox9})
    EXPECT_TRUE(list->isVisibleTo(&w));
  EXPECT_FALSE(w.ListBox7->isVisibleTo(&w));
  EXPECT_EQ(bingo.items(bingo.window.ListBox4), (QStringList{"00001", "00002"}));
  for (const char* bad : {"76", "7.", "0", "", "ab"}) {
    bingo.notices.clear();
    bingo.type(bad);
    EXPECT_EQ(bingo.notices.texts(), QStringList{"The value must be between 1 and 75."}) << bad;
  }
  EXPECT_EQ(bingo.window.engine().drawnCount(), 0);

  for (const char* n : {"31", "32", "34", "35", "3", "18", "48"})
    bingo.type(n);
  emit bingo.window.StringGrid1->numberDoubleClicked(63);
  EXPECT_EQ(bingo.items(bingo.window.ListBox6), QStringList{"00001"});
  EXPECT_TRUE(bingo.window.ListBox9->count() == 0);
  EXPECT_EQ(bingo.window.Label10->text(), "O63");
  EXPECT_EQ(bingo.items(bingo.window.ListBox1).first(), "03");
  EXPECT_EQ(bingo.window.StringGrid1->colourOf(63), QColor(255, 255, 0));

  bingo.notices.clear();
  bingo.type("03");
  ASSERT_EQ(bingo.notices.seen().size(), 1);
  EXPECT_EQ(bingo.notices.seen()[0].dialog.text, "This number have ever been selected.");
  EXPECT_EQ(bingo.window.engine().drawnCount(), 8);

  // A card clicked in a list shows as the game holds it, its drawn numbers lit.
  bingo.window.VoirClick("00001");
  EXPECT_EQ(bingo.window.cardView->cardNumber(), "00001");
  EXPECT_EQ(bingo.window.cardView->colourOf(2), QColor(0, 255, 0)); // 3
  EXPECT_EQ(bingo.window.cardView->colourOf(0), QColor(Qt::white)); // 1
  EXPECT_EQ(bingo.window.cardView->colourOf(12), QColor(192, 192, 192));
}

// The card panel follows the row the "All cards" list is on, however it got there: a click,
// Down, Home, End, typing a card's number; a click on the row already current shows its card
// again after another list showed another.
TEST(AAETirageTest, TheCardShownFollowsTheListsRow) {
  Bingo bingo;
  TfrmAAETirage& w = bingo.window;
  QListWidget* all = w.ListBox4;
  const auto clickRow = [all](int row) {
    QTest::mouseClick(all->viewport(), Qt::LeftButton, {}, all->visualItemRect(all->item(row)).center());
  };
  clickRow(0);
  EXPECT_EQ(w.cardView->cardNumber(), "00001");
  const std::pair<Qt::Key, const char*> moves[] = {
      {Qt::Key_Down, "00002"}, {Qt::Key_Home, "00001"}, {Qt::Key_End, "00002"}};
  for (const auto& [key, shown] : moves) {
    QTest::keyClick(all, key);
    EXPECT_EQ(w.cardView->cardNumber(), shown) << shown;
  }
  QTest::keyClicks(all, "00001");
  EXPECT_EQ(all->currentRow(), 0);
  EXPECT_EQ(w.cardView->cardNumber(), "00001");
  w.VoirClick("00002"); // as another list shows its card
  clickRow(0);
  EXPECT_EQ(w.cardView->cardNumber(), "00001");
}

TEST(AAETirageTest, TheAnimatedRevealEndsTheStepAndCancelReplaysTheRest) {
  Bingo bingo(true);
  bingo.window.Button1Click();
  EXPECT_FALSE(bingo.window.Button1->isEnabled());
  EXPECT_EQ(bingo.window.controller().requestRandom().refusal, draw::TirageController::Refusal::StepRunning);
  platform::AnimatedLabel* label = bingo.window.lblCodeBreaker->label;
  settleRoll(label);
  EXPECT_TRUE(bingo.window.Button1->isEnabled());
  EXPECT_EQ(bingo.window.Label10->text(), "B01");
  EXPECT_EQ(bingo.audience.PnlGlob->colourOf(1), QColor(255, 255, 0));

  EcrireValeurReg("UAnimCpt", "N");
  bingo.window.RadioButton6->setChecked(true);
  bingo.type("20");
  bingo.type("40");
  bingo.window.ListBox1->setCurrentRow(0);
  bingo.notices.answer(platform::mrYes);
  bingo.window.BtnButton8Click();
  EXPECT_EQ(bingo.notices.seen().last().dialog.text, "Do you want to remove number < 01 > from the list?");
  EXPECT_EQ(bingo.window.engine().drawOrder(), (QList<int>{20, 40}));
  EXPECT_EQ(bingo.items(bingo.window.ListBox4).size(), 2);
  // Cancelling the number on show shows the last one left, as the list says.
  bingo.window.ListBox1->setCurrentRow(1);
  bingo.notices.answer(platform::mrYes);
  bingo.window.BtnButton8Click();
  EXPECT_EQ(bingo.window.engine().drawOrder(), QList<int>{20});
  EXPECT_EQ(bingo.window.Label10->text(), "I20");
  for (NumberDisplay* display :
       {bingo.window.lblCodeBreaker, bingo.window.lblCodeBreakerE, bingo.window.PnlNouveau->numberPanel}) {
    EXPECT_EQ(display->label->text(), "I20");
    EXPECT_EQ(display->digits->value(), "20");
  }
}

// With the hall's screen in view the number rolls on it alone, whatever the full-screen
// choice: this screen stays on its page with the number at once, and the hall's roll ends
// the step.
TEST(AAETirageTest, WithTheAudienceScreenInViewTheNumberRollsThereAlone) {
  for (const char* mode : {"N", "O", "P"}) {
    SCOPED_TRACE(mode);
    Bingo bingo(true);
    TfrmAAETirage& w = bingo.window;
    EcrireValeurReg("UPleinEcr", mode);
    w.BtnMultiEcrClick();
    ASSERT_TRUE(bingo.audience.isVisible());
    bingo.audience.setMode(AudienceScreen::Mode::Alternated);
    w.Button1Click();
    EXPECT_TRUE(bingo.audience.numberPanel->label->isRunning());
    EXPECT_FALSE(bingo.audience.numberPage->label->isRunning());
    EXPECT_EQ(bingo.audience.PageControl1->currentWidget(), bingo.audience.TabSheet1);
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheet1);
    for (NumberDisplay* display : {w.lblCodeBreaker, w.lblCodeBreakerE, w.PnlNouveau->numberPanel}) {
      EXPECT_FALSE(display->label->isRunning());
      EXPECT_EQ(display->label->text(), "B01");
    }
    EXPECT_FALSE(w.Button1->isEnabled());

    settleRoll(bingo.audience.numberPanel->label);
    EXPECT_TRUE(w.Button1->isEnabled());
    EXPECT_TRUE(w.Label10->isVisible());
    EXPECT_EQ(bingo.audience.PnlGlob->colourOf(1), QColor(255, 255, 0));
    // The alternating hall shows the number, then its board, before the next draw.
    EXPECT_TRUE(w.controller().stepRunning());
    w.endHallHold();
    EXPECT_FALSE(w.controller().stepRunning());
  }
}

TEST(AAETirageTest, ClosingWritesTheResultsAndLeavesTheAudienceScreenAlone) {
  Bingo bingo;
  bingo.window.BtnMultiEcrClick();
  ASSERT_TRUE(bingo.audience.isVisible());
  bingo.type("5");
  EXPECT_EQ(bingo.audience.LblNumTirePE->text(), "    05");

  // Escape asks nothing and ends nothing.
  QTest::keyClick(&bingo.window, Qt::Key_Escape);
  EXPECT_TRUE(bingo.window.isVisible());
  EXPECT_TRUE(bingo.notices.seen().isEmpty());

  bingo.notices.answer(platform::mrNo);
  EXPECT_FALSE(bingo.window.close());
  EXPECT_TRUE(bingo.audience.isVisible());

  // The board page stored "P"; closing keeps the full-screen answer for the next draw.
  bingo.window.RadioButton7->click();
  bingo.window.showBoardPage();
  ASSERT_EQ(LireValeurReg("UPleinEcr"), "P");
  bingo.notices.answer(platform::mrYes);
  EXPECT_TRUE(bingo.window.close());
  EXPECT_EQ(LireValeurReg("UPleinEcr"), "O");
  EXPECT_FALSE(bingo.audience.isVisible());
  EXPECT_EQ(bingo.printed, 1);
  const QStringList lists =
      QDir(bingo.services.fullPath(bingo.services.STR_CHEM_RESULT_SL)).entryList(QDir::Files);
  ASSERT_EQ(lists.size(), 1);
  EXPECT_TRUE(lists[0].startsWith("Bingo.dat Date "));
  EXPECT_EQ(bingo.headings, QStringList{lists[0].chopped(4)}); // headed without ".txt"
  // The hall's menu now reaches no draw screen.
  bingo.audience.ActDraw->trigger();
  EXPECT_EQ(bingo.window.engine().drawnCount(), 1);
}

TEST(AAETirageTest, AStoredSizeOfNothingStillOpensAWindowToSee) {
  Bingo bingo; // clears the settings: the stored size comes after
  EcrireValeurReg("UPnl3W", "900");
  EcrireValeurReg("UFrmTirW", "0");
  bingo.window.Onshowfrm();
  // At least the whole work area, less the window manager's frame.
  const QSize room = bingo.window.screen()->availableGeometry().size() - shell::windows::kWindowFrame;
  EXPECT_GE(bingo.window.width(), room.width());
  EXPECT_GE(bingo.window.height(), room.height());
}

// A laptop's 1366 by 768 screen, less the window's title bar and a panel, holds the
// whole window: its exit and draw buttons included.
TEST(AAETirageTest, OpensMaximisedAndFitsALaptopScreen) {
  Bingo bingo;
  EXPECT_TRUE(bingo.window.isMaximized());
  const QSize smallest = bingo.window.minimumSizeHint().expandedTo(bingo.window.minimumSize());
  EXPECT_LE(smallest.width(), 1366);
  EXPECT_LE(smallest.height(), 768 - 60);
}

// The restored window's size is stored as the organiser resizes it, the board column's width as
// they drag its splitter, and only then: the board keeps that width through the window's
// resizes. (Their return at the next opening is tested on a larger desk, in AAETirageSizesTest.)
TEST(AAETirageTest, TheWindowSizeIsStoredAsItIsResizedAndTheBoardWidthAsItIsDragged) {
  Bingo bingo;
  TfrmAAETirage& w = bingo.window;
  w.showNormal(); // maximised, the window keeps the size it restores to
  w.resize(1200, 900);
  QCoreApplication::processEvents();
  EXPECT_EQ(LireValeurReg("UFrmTirW"), "1200");
  EXPECT_EQ(LireValeurReg("UFrmTirH"), "900");
  EXPECT_EQ(LireValeurReg("UPnl3W"), "") << "the window's own layout stored the board's width";

  const int before = w.Panel3->width();
  dragSplitterHandle(*w.boardSplitter, 1, -60);
  const int dragged = w.Panel3->width();
  ASSERT_LT(dragged, before);
  EXPECT_EQ(LireValeurReg("UPnl3W"), QString::number(dragged));
  for (const QSize size : {QSize(1250, 800), QSize(1400, 900)}) {
    w.resize(size);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Panel3->width(), dragged) << size.width();
  }
  EXPECT_EQ(LireValeurReg("UPnl3W"), QString::number(dragged));
}

TEST(AAETirageTest, TheCounterSoundRollsAndTheNumberIsSaidBeforeTheNextDraw) {
  TempFolder program;
  QStringList words = {"SonsEng/by default.wav"};
  for (int n = 1; n <= 20; ++n)
    words.append(QStringLiteral("Sons/%1.wav").arg(n, 2, 10, QLatin1Char('0')));
  for (int n = 30; n <= 90; n += 10)
    words.append(QStringLiteral("Sons/%1.wav").arg(n));
  for (const QString& file : words) {
    QDir().mkpath(QFileInfo(program.file(file)).path());
    program.write(file, "RIFF");
  }
  qputenv("PELLANDRA_PROGRAM_DIR", program.path().toLocal8Bit());
  RecordingWavePlayer player;
  {
    Bingo bingo(true);
    bingo.window.RadioButton1->setChecked(true);
    bingo.window.RadioButton3->setChecked(true);
    bingo.type("47");
    ASSERT_EQ(player.played.size(), 1);
    EXPECT_TRUE(player.played[0].path.endsWith("/SonsEng/by default.wav"));
    EXPECT_EQ(player.played[0].repeat, platform::Repeat::Loop);
    platform::AnimatedLabel* label = bingo.window.lblCodeBreaker->label;
    settleRoll(label);
    ASSERT_EQ(player.played.size(), 2);
    EXPECT_TRUE(player.played[1].path.endsWith("/Sons/40.wav"));
    EXPECT_EQ(bingo.window.controller().requestRandom().refusal,
              draw::TirageController::Refusal::StepRunning);
    ASSERT_TRUE(player.endCurrent());
    EXPECT_TRUE(player.played[2].path.endsWith("/Sons/07.wav"));
    ASSERT_TRUE(player.endCurrent());
    EXPECT_EQ(bingo.window.controller().requestRandom().refusal, draw::TirageController::Refusal::None);
  }
  qunsetenv("PELLANDRA_PROGRAM_DIR");
}

TEST(AAETirageTest, TakesTheColourThemeAtShowingAndKeepsItsOwnForAnUnknownOne) {
  Bingo bingo;
  for (const char* stored : {"40", "abc"}) {
    EcrireValeurReg("AppliPresNv", stored);
    bingo.window.Onshowfrm();
    EXPECT_EQ(bingo.window.lblCodeBreaker->digits->litColour(), QColor(220, 20, 20)) << stored;
  }
  EcrireValeurReg("AppliPresNv", "7");
  bingo.window.Onshowfrm();
  const auto theme = draw::themeOf(7);
  ASSERT_TRUE(theme);
  EXPECT_EQ(bingo.window.lblCodeBreaker->digits->litColour(), theme->lit);
  EXPECT_EQ(bingo.window.lblCodeBreaker->digits->unlitColour(), theme->unlit);
  QLabel* label = bingo.window.lblCodeBreaker->label;
  label->ensurePolished();
  EXPECT_EQ(label->palette().color(QPalette::WindowText), theme->lit);
}

// Where each number is shown, and where the screen comes back to after the pause.
TEST(AAETirageTest, EachFullScreenModeShowsTheNumberOnItsPageAndComesBackToItsOwn) {
  struct Case {
    const char* mode;
    bool numberPanel;
    int shownOn, backTo; // 1 main page, 2 number page, 3 board page
  };
  for (const Case c :
       {Case{"N", true, 1, 1}, Case{"O", true, 2, 1}, Case{"P", true, 3, 3}, Case{"P", false, 2, 3}}) {
    Bingo bingo;
    TfrmAAETirage& w = bingo.window;
    const QWidget* pages[] = {nullptr, w.TabSheet1, w.TabSheet2, w.TabSheet3};
    EcrireValeurReg("UPleinEcr", c.mode);
    w.ChkAffGrlNum->setChecked(c.numberPanel);
    bingo.type("5");
    const std::string what = std::string(c.mode) + (c.numberPanel ? " with panel" : "");
    EXPECT_EQ(w.PageControl1->currentWidget(), pages[c.shownOn]) << what;
    EXPECT_EQ(w.pause.isActive(), c.shownOn == 2) << what;
    EXPECT_EQ(w.controller().stepRunning(), c.shownOn == 2) << what; // the next draw waits
    w.endPause();
    EXPECT_FALSE(w.controller().stepRunning()) << what;
    EXPECT_EQ(w.PageControl1->currentWidget(), pages[c.backTo]) << what;
    EXPECT_EQ(w.EtEcrNGPE, c.backTo == 1 ? "N" : "G") << what;
    for (NumberDisplay* display : {w.lblCodeBreaker, w.lblCodeBreakerE, w.PnlNouveau->numberPanel})
      EXPECT_EQ(display->label->text(), "B05") << what;
    EXPECT_EQ(w.PnlNouveau->LblNumTirePE->text(), "    05") << what;
    EXPECT_EQ(w.PnlNouveau->PnlGaucheNb->isVisibleTo(w.PnlNouveau), c.numberPanel) << what;
  }
}

TEST(AAETirageTest, TheBoardPageLightsTheHallBoardAndItsBackButtonStoresTheFullScreenAnswer) {
  Bingo bingo;
  TfrmAAETirage& w = bingo.window;
  w.Button7->click();
  EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheet3);
  EXPECT_EQ(LireValeurReg("UPleinEcr"), "P");
  w.EdtTitreCdr->setText("Tonight");
  emit w.EdtTitreCdr->textEdited("Tonight ");
  EXPECT_EQ(w.PnlNouveau->PnlTextePE->text(), "Tonight");
  EXPECT_EQ(bingo.audience.PnlTextePE->text(), "Tonight");

  emit w.PnlNouveau->PnlGlob->numberDoubleClicked(7);
  w.Btn11->click(); // the random source gives the lowest number left: 1
  const auto theme = *draw::themeOf(1);
  EXPECT_EQ(w.PnlNouveau->PnlGlob->colourOf(1), theme.last);
  EXPECT_EQ(w.PnlNouveau->PnlGlob->colourOf(7), theme.drawn);
  EXPECT_EQ(w.PnlNouveau->PnlGlob->colourOf(2), theme.notDrawn);
  EXPECT_EQ(w.PnlNouveau->LblNumTirePE->text(), "    01    07");

  w.RadioButton7->setChecked(true);
  EcrireValeurReg("UPleinEcr", "P");
  w.sSpeedButton2->click();
  EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheet1);
  EXPECT_EQ(LireValeurReg("UPleinEcr"), "O");
}

TEST(AAETirageTest, ThePermanentNumberPageKeepsTheNumberAndItsDrawsUntilBack) {
  Bingo bingo(true);
  TfrmAAETirage& w = bingo.window;
  w.PmPermSansGrilleClick();
  EXPECT_EQ(LireValeurReg("UPleinEcr"), "O");
  EXPECT_TRUE(w.Panel22->isVisible());
  EXPECT_TRUE(w.Edit2->isVisible()); // the typed draw came along
  EXPECT_TRUE(w.Panel22->isAncestorOf(w.Edit2));

  w.Button10->click();
  // The full-screen number animates and ends the step; the main page's settles at once.
  EXPECT_FALSE(w.lblCodeBreaker->label->isRunning());
  platform::AnimatedLabel* label = w.lblCodeBreakerE->label;
  ASSERT_TRUE(label->isRunning());
  settleRoll(label);
  EXPECT_TRUE(w.Button10->isEnabled());
  EXPECT_EQ(w.engine().drawnCount(), 1);
  EXPECT_FALSE(w.pause.isActive());
  EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheet2);

  w.Button9->click();
  EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheet1);
  EXPECT_FALSE(w.Panel22->isVisibleTo(&w));
  EXPECT_TRUE(w.TabSheet1->isAncestorOf(w.Edit2));
  EXPECT_TRUE(w.Edit2->isVisible());
}

// Back from the board to the session, after the number page for good took the draws: the
// operator page has its typed draw and its automatic draw again.
TEST(AAETirageTest, BackFromTheBoardTheSessionHasItsDrawsAgain) {
  Bingo bingo;
  TfrmAAETirage& w = bingo.window;
  w.PmPermSansGrilleClick();
  w.showBoardPage();
  w.sSpeedButton2->click();
  EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheet1);
  EXPECT_TRUE(w.TabSheet1->isAncestorOf(w.Edit2));
  EXPECT_TRUE(w.Intervalle->isVisible());
}

// The number page's own line says the end of a stop asked from there, and is empty again for
// each run.
TEST(AAETirageTest, TheNumberPageSaysItsStopAndClearsItForTheNextRun) {
  Bingo bingo;
  TfrmAAETirage& w = bingo.window;
  w.PmPermSansGrilleClick();
  w.Edit4->setText("5");
  w.Intervalle->click();
  ASSERT_EQ(w.controller().autoState(), draw::AutoState::Running);
  EXPECT_TRUE(w.Label18->text().isEmpty());
  w.Button12->click();
  EXPECT_EQ(w.controller().autoState(), draw::AutoState::Off);
  EXPECT_EQ(w.Label18->text(), "Auto Draw >> OFF ");
  EXPECT_TRUE(w.Label18->isVisible());

  w.Intervalle->click();
  EXPECT_TRUE(w.Label18->text().isEmpty());
  w.Button12->click();
  w.Button9->click();
  w.PmPermSansGrilleClick();
  EXPECT_TRUE(w.Label18->text().isEmpty());
}

// The automatic draw runs without the counter animation and keeps the display choices
// shut; its stop gives back the organiser's choice, stored again for the next evening.
TEST(AAETirageTest, TheAutomaticDrawTurnsTheAnimationOffUntilItStops) {
  for (const bool animate : {true, false}) {
    SCOPED_TRACE(animate);
    Bingo bingo(animate);
    TfrmAAETirage& w = bingo.window;
    w.Edit4->setText("5");
    w.Intervalle->click();
    ASSERT_EQ(w.controller().autoState(), draw::AutoState::Running);
    EXPECT_TRUE(w.RadioButton6->isChecked());
    EXPECT_EQ(LireValeurReg("UAnimCpt"), "N");
    EXPECT_FALSE(w.GroupBox4->isEnabled());
    EXPECT_FALSE(w.Permanent->isEnabled());
    EXPECT_FALSE(w.Btn11->isEnabled());
    EXPECT_FALSE(w.Button9->isEnabled());
    EXPECT_TRUE(w.Button12->font().bold());

    w.Button12->click();
    EXPECT_EQ(w.RadioButton5->isChecked(), animate);
    EXPECT_EQ(LireValeurReg("UAnimCpt"), animate ? "O" : "N");
    EXPECT_TRUE(w.GroupBox4->isEnabled());
    EXPECT_TRUE(w.Permanent->isEnabled());
    EXPECT_TRUE(w.Btn11->isEnabled());
    EXPECT_TRUE(w.Button9->isEnabled());
    EXPECT_FALSE(w.Button12->font().bold());
  }
}

// Every 200 ms of a reveal the digits and the balls take the two last characters of the
// label in view, a character that is no digit giving one of its code's digits.
TEST(AAETirageTest, TheDigitsFollowTheLabelInViewOrTheAudienceScreensWhileANumberRolls) {
  struct Case {
    const char* mode; // "O", "N" or "P"
    bool numberPanel; // "Number and Grid"
    bool audienceShown;
    const char* expected;
  };
  const Case cases[] = {
      {"N", true, false, "12"},                           // the main page's label
      {"O", true, false, "34"},                           // the number page's
      {"P", true, false, "56"},                           // the board page's number panel
      {"P", false, false, "34"}, {"N", true, true, "77"}, // the audience screen's, "O7%"
  };
  for (const Case& c : cases) {
    Bingo bingo(true);
    TfrmAAETirage& w = bingo.window;
    EXPECT_FALSE(w.Timer.isActive());
    (QString(c.mode) == "O" ? w.RadioButton7 : w.RadioButton8)->setChecked(true);
    EcrireValeurReg("UPleinEcr", c.mode);
    w.ChkAffGrlNum->setChecked(c.numberPanel);
    if (c.audienceShown) bingo.audience.show();
    w.Button1Click();
    EXPECT_TRUE(w.Timer.isActive());
    w.lblCodeBreaker->label->setText("B12");
    w.lblCodeBreakerE->label->setText("N34");
    w.PnlNouveau->numberPanel->label->setText("G56");
    bingo.audience.numberPanel->label->setText("O7%");
    w.TimerTimer();
    const std::string what =
        std::string(c.mode) + (c.numberPanel ? "+panel" : "") + (c.audienceShown ? "+hall" : "");
    for (NumberDisplay* display : {w.lblCodeBreaker, w.lblCodeBreakerE, w.PnlNouveau->numberPanel})
      EXPECT_EQ(display->digits->value(), c.expected) << what;
    // The audience screen's raw text goes to every label here and to its own number page.
    int showingHall = 0;
    for (NumberDisplay* display : {w.lblCodeBreaker, w.lblCodeBreakerE, w.PnlNouveau->numberPanel})
      showingHall += display->label->text() == "O7%";
    EXPECT_EQ(showingHall, c.audienceShown ? 3 : 0) << what;
    EXPECT_EQ(bingo.audience.numberPage->label->text() == "O7%", c.audienceShown) << what;
    EXPECT_EQ(bingo.audience.numberPage->digits->value() == "77", c.audienceShown) << what;
  }
}

// With the counter animation off nothing rolls, and the digits keep the number drawn.
TEST(AAETirageTest, TheDigitsKeepTheNumberWhenNothingRollsAndTakeItAtTheEndOfAReveal) {
  Bingo still;
  still.type("47");
  still.window.lblCodeBreaker->label->setText("B12");
  still.window.TimerTimer();
  EXPECT_EQ(still.window.lblCodeBreaker->digits->value(), "47");

  Bingo rolling(true);
  TfrmAAETirage& w = rolling.window;
  rolling.type("47");
  w.lblCodeBreaker->label->setText("1%");
  w.TimerTimer();
  EXPECT_EQ(w.lblCodeBreakerE->digits->value(), "17");
  w.lblCodeBreaker->label->setText("X9");
  w.TimerTimer();
  ASSERT_EQ(w.lblCodeBreakerE->digits->value(), "89");
  platform::AnimatedLabel* label = w.lblCodeBreaker->label;
  settleRoll(label);
  ASSERT_FALSE(label->isRunning());
  EXPECT_EQ(w.lblCodeBreakerE->digits->value(), "47");
}

// The number-display menu ticks the style on show, a decorated one inside its submenu too,
// and the choice is kept for the next draw.
TEST(AAETirageTest, TheNumberStyleMenuTicksTheStyleOnShow) {
  Bingo bingo;
  TfrmAAETirage& w = bingo.window;
  const auto ticked = [&w] {
    QString items;
    for (QAction* item : w.styleItems)
      items += item->isChecked() ? u'x' : u'-';
    for (QAction* item : w.decorationItems->actions())
      if (item->isChecked()) items += u' ' + item->text();
    return items;
  };
  EXPECT_EQ(ticked(), "---x"); // balls when nothing is stored
  w.decorationItems->actions().value(2)->trigger();
  EXPECT_EQ(ticked(), "--x- Style 3");
  EXPECT_EQ(w.lblCodeBreaker->style(), NumberDisplay::Style::Decorated);
  w.styleItems[1]->trigger();
  EXPECT_EQ(ticked(), "-x--");
  EXPECT_EQ(LireValeurReg("UAffDigits"), "O");
  w.styleItems[0]->trigger();
  w.Onshowfrm();
  EXPECT_EQ(ticked(), "x---");
  EXPECT_EQ(w.PnlNouveau->numberPanel->style(), NumberDisplay::Style::Regular);
}

TEST(AAETirageTest, BoardTextSizeStepsWithinItsBoundsAndIsStored) {
  struct Case {
    const char* stored;
    bool larger;
    int expected;
  };
  for (const Case c :
       {Case{"", true, 31}, Case{"abc", false, 29}, Case{"45", true, 45}, Case{"15", false, 15},
        Case{"44", true, 45}, Case{"16", false, 15}, Case{"60", false, 29}}) {
    Bingo bingo;
    EcrireValeurReg("UFrmsgfZ", c.stored);
    bingo.window.Onshowfrm();
    (c.larger ? bingo.window.Button4 : bingo.window.Button3)->click();
    EXPECT_EQ(bingo.window.StringGrid1->textPointSize(), c.expected) << c.stored;
    EXPECT_EQ(LireValeurReg("UFrmsgfZ"), QString::number(c.expected)) << c.stored;
  }
}

TEST(AAETirageTest, TheDrawnListIsColouredOrPlainAndTheListLampsLightWithTheirCards) {
  Bingo bingo;
  TfrmAAETirage& w = bingo.window;
  EXPECT_TRUE(w.PmLBAnim->isChecked()); // coloured when nothing is stored
  const auto lamps = [&w] {
    QList<bool> on;
    for (const platform::Led* led : w.indicators)
      on.append(led->isOn());
    return on;
  };
  EXPECT_EQ(lamps(), (QList<bool>{true, false, false, false, false}));
  for (const char* n : {"31", "32", "34", "35", "3", "18", "48", "63"})
    bingo.type(n);
  EXPECT_EQ(lamps(), (QList<bool>{true, true, false, false, false})); // pattern A won
  ASSERT_EQ(w.ListBox1->count(), 8);
  EXPECT_EQ(w.ListBox1->item(0)->background().color(), QColor(226, 243, 232));
  EXPECT_EQ(w.ListBox1->item(7)->background().color(), QColor(169, 223, 191)); // 63, the last

  w.PmLBNormal->trigger();
  EXPECT_EQ(LireValeurReg("ULbTirageAnime"), "N");
  EXPECT_FALSE(w.PmLBAnim->isChecked());
  EXPECT_EQ(w.ListBox1->item(7)->background().style(), Qt::NoBrush);
  w.PmLBAnim->trigger();
  EXPECT_EQ(LireValeurReg("ULbTirageAnime"), "O");
  EXPECT_TRUE(w.PmLBAnim->isChecked());
  EXPECT_FALSE(w.PmLBNormal->isChecked());
}
