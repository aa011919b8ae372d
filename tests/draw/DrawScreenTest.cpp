// What the two draw screens do alike, through their common base: each case runs on the
// 90-ball and on the 75-ball screen.
#include "draw/windows/DrawScreen.h"
#include "BingoDraw.h"
#include "Cards90.h"
#include "StepTimer.h"
#include "draw/ExoResults.h"
#include "draw/windows/AAETirage.h"
#include "draw/windows/HallBoard.h"
#include "draw/windows/Tirage.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/SettingsStore.h"
#include "support/EnterWalk.h"
#include "support/FreshSettings.h"
#include "support/InjectedWriteFailure.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <ostream>
#include <string>

namespace {

using Kind = RecordingNotices::Kind;

// Each game, with what its twin handlers say where the games differ.
struct ScreenGame {
  const char* name;
  bool bingo;
  const char* prefix; // of its own settings
  int balls;
  const char* typedOutOfRange;
  bool refusedNumberKept; // in its field
  const char* noSeconds;  // an empty interval
  const char* automationImpossible;
  Kind refusal; // how the cancel's and the automatic draw's refusals show
};
const ScreenGame kGames[] = {
    {"90 balls", false, "", 90, "The value must be between 1 and 90.", true,
     "The value must be between 1 and 200.",
     "Unable to automatically draw. The draw session has already ended", Kind::Box},
    {"75 balls", true, "U", 75, "The value must be between 1 and 75.", false,
     "Please enter a value between 2 and 200 (seconds)",
     "Unable to automatically draw. The draw has already ended", Kind::Message},
};

// A draw screen of `game` over one or two cards, with the settings the test has stored
// before opening it; no sound, no animation.
struct Screen {
  explicit Screen(const ScreenGame& game) : game(game) {
    clearSettings();
    for (const char* name : {"AnimCpt", "LectNm"})
      store(name, "N");
    EcrireValeurReg(game.bingo ? "USonTirN" : "SonTirNm", "N");
    start.gamePath = services.gamesFolder() + "Game.dat";
    start.bingo = game.bingo;
  }
  ~Screen() {
    window.reset();
    clearSettings();
  }
  QString key(const char* name) const { return game.prefix + QString::fromLatin1(name); }
  void store(const char* name, const QString& value) const { EcrireValeurReg(key(name), value); }

  draw::DrawScreen& open() {
    const draw::DrawHooks hooks{[](int) { return 0; }, &automatic, &steps};
    if (game.bingo) {
      start.cardLines = {bingodraw::card(1, 1), bingodraw::card(2, 6)};
      window = std::make_unique<TfrmAAETirage>(services, start, nullptr, hooks);
    } else {
      start.cardLines = {cards90::line(1, {{{1, 12, 23, 34, 45}, {2, 13, 24, 35, 46}, {3, 14, 25, 36, 47}}})};
      window = std::make_unique<TfrmTirage>(services, start, nullptr, hooks);
    }
    window->showPrintWindow = [this](TMainForm&) { ++printed; };
    window->show();
    return *window;
  }
  // The screen in a window of its own, not full screen.
  draw::DrawScreen& openInAWindow() {
    store("PleinEcr", "N");
    return open();
  }
  // Ends the announcement under way, which holds the number on the full-screen page.
  void endHold() {
    if (auto* bingo = dynamic_cast<TfrmAAETirage*>(window.get()))
      bingo->endPause();
    else if (steps.isActive())
      steps.fire();
  }
  // "Permanent - without Grid": the number page with its own controls.
  void showNumberPage() {
    if (auto* bingo = dynamic_cast<TfrmAAETirage*>(window.get()))
      bingo->PmPermSansGrilleClick();
    else
      dynamic_cast<TfrmTirage&>(*window).PmPermSansGrilleClick();
  }
  void type(const QString& text) {
    window->Edit2->setText(text);
    window->Button11Click();
  }
  // Each twin handler's messages since the last call, as "kind: text".
  QStringList said() {
    QStringList texts;
    for (const RecordingNotices::Notice& notice : notices.seen())
      texts.append(QString(notice.kind == Kind::Box       ? "box: "
                           : notice.kind == Kind::Message ? "brief: "
                                                          : "dialog: ") +
                   notice.text);
    notices.clear();
    return texts;
  }

  const ScreenGame& game;
  TempFolder folder;
  ShellServices services{"Eng", "ZWK", folder.path()};
  RecordingNotices notices;
  draw::DrawStart start;
  StepTimer steps, automatic;
  std::unique_ptr<draw::DrawScreen> window;
  int printed = 0;
};

// A case's game named as itself in the test list and in failures, not as its bytes.
void PrintTo(const ScreenGame& game, std::ostream* out) { *out << game.name; }

class DrawScreenTest : public ::testing::TestWithParam<ScreenGame> {};
INSTANTIATE_TEST_SUITE_P(BothGames, DrawScreenTest, ::testing::ValuesIn(kGames), [](const auto& game) {
  return std::string(game.param.bingo ? "Bingo75" : "Loto90");
});

const QString kDesignText = "Your text here - Your text here";

// Each game keeps its own banner: with none stored the board shows the design text and the
// field has it as its hint; a stored one shows on the board and in the field; a typed one
// shows trimmed at once and is kept for the next draw of that game only.
TEST_P(DrawScreenTest, TheBannerIsTheGamesOwnOrTheDesignText) {
  const ScreenGame& game = GetParam();
  {
    Screen screen(game);
    EcrireValeurReg(game.bingo ? "TxtHtPE" : "UTxtHtPE", "The other game's");
    draw::DrawScreen& window = screen.open();
    EXPECT_EQ(window.PnlNouveau->PnlTextePE->text(), kDesignText);
    EXPECT_EQ(window.EdtTitreCdr->text(), "");
    EXPECT_EQ(window.EdtTitreCdr->placeholderText(), kDesignText);
  }
  Screen screen(game);
  draw::DrawFeed feed;
  screen.store("TxtHtPE", "Club loto");
  draw::DrawScreen& window = screen.open();
  window.setAudience(feed);
  EXPECT_EQ(window.PnlNouveau->PnlTextePE->text(), "Club loto");
  EXPECT_EQ(window.EdtTitreCdr->text(), "Club loto");

  window.EdtTitreCdr->clear();
  QTest::keyClicks(window.EdtTitreCdr, "  Tonight ");
  EXPECT_EQ(window.PnlNouveau->PnlTextePE->text(), "Tonight");
  EXPECT_EQ(feed.banner(), "Tonight");
  EXPECT_EQ(LireValeurReg(screen.key("TxtHtPE")), "Tonight");
  EXPECT_EQ(LireValeurReg(game.bingo ? "TxtHtPE" : "UTxtHtPE"), "");

  // The field takes 50 characters at most.
  window.EdtTitreCdr->clear();
  QTest::keyClicks(window.EdtTitreCdr, QString(60, u'B'));
  EXPECT_EQ(window.EdtTitreCdr->text(), QString(50, u'B'));
  EXPECT_EQ(LireValeurReg(screen.key("TxtHtPE")), QString(50, u'B'));
}

// The counter sound, the spoken number and the counter animation are kept for the game's
// next draw as each is clicked, in that game's own settings.
TEST_P(DrawScreenTest, EachYesNoChoiceIsKeptForTheGamesNextDraw) {
  const ScreenGame& game = GetParam();
  Screen screen(game);
  draw::DrawScreen& window = screen.open();
  const struct {
    QRadioButton *yes, *no;
    const char* name;
  } choices[] = {{window.RadioButton1, window.RadioButton2, game.bingo ? "SonTirN" : "SonTirNm"},
                 {window.RadioButton3, window.RadioButton4, "LectNm"},
                 {window.RadioButton5, window.RadioButton6, "AnimCpt"}};
  for (const auto& choice : choices) {
    SCOPED_TRACE(choice.name);
    QTest::mouseClick(choice.yes, Qt::LeftButton, {}, QPoint(6, choice.yes->height() / 2));
    EXPECT_EQ(LireValeurReg(screen.key(choice.name)), "O");
    QTest::mouseClick(choice.no, Qt::LeftButton, {}, QPoint(6, choice.no->height() / 2));
    EXPECT_EQ(LireValeurReg(screen.key(choice.name)), "N");
  }
}

// Closing asks first: No keeps the draw going; Yes stores the full-screen choice for the
// game's next draw, writes the result list and shows it for printing, and draws no more.
TEST_P(DrawScreenTest, ClosingAsksThenKeepsTheFullScreenChoiceAndShowsTheResults) {
  const ScreenGame& game = GetParam();
  Screen screen(game);
  draw::DrawScreen& window = screen.openInAWindow();
  window.Button1Click();
  ASSERT_EQ(window.controller().engine().drawnCount(), 1);
  screen.notices.answer(platform::mrNo);
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(screen.printed, 0);

  window.RadioButton7->click();
  screen.store("PleinEcr", "P");
  screen.notices.answer(platform::mrYes);
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(screen.notices.seen().size(), 2);
  EXPECT_EQ(LireValeurReg(screen.key("PleinEcr")), "O");
  EXPECT_EQ(screen.printed, 1);
  window.Button1Click();
  EXPECT_EQ(window.controller().engine().drawnCount(), 1);
}

// A result list the disk cannot take keeps the draw open, its numbers and its draw going on,
// with the cause told; once the disk has room, closing again writes the list and shows it.
TEST_P(DrawScreenTest, ADrawClosedOnAFullDiskStaysOpenUntilItsListIsWritten) {
  const ScreenGame& game = GetParam();
  Screen screen(game);
  draw::DrawScreen& window = screen.open();
  window.Button1Click();
  screen.endHold();
  window.Button1Click();
  screen.endHold();
  ASSERT_EQ(window.controller().engine().drawnCount(), 2);
  {
    const LimitedFreeSpace fullDisk(0);
    screen.notices.answer(platform::mrYes);
    EXPECT_FALSE(window.close());
  }
  EXPECT_TRUE(window.isVisible());
  ASSERT_FALSE(screen.notices.seen().isEmpty());
  const QString told = screen.notices.seen().back().text;
  EXPECT_TRUE(told.contains("\nCause: the disk is full.\n")) << told.toStdString();
  EXPECT_TRUE(told.endsWith("then close the draw again.")) << told.toStdString();
  EXPECT_FALSE(told.contains("Restart", Qt::CaseInsensitive)) << told.toStdString();
  EXPECT_EQ(screen.printed, 0);
  EXPECT_TRUE(draw::resultListNames(screen.services, "Game.dat").isEmpty());
  EXPECT_EQ(window.controller().engine().drawnCount(), 2);
  window.Button1Click();
  screen.endHold();
  EXPECT_EQ(window.controller().engine().drawnCount(), 3) << "the draw goes on";

  screen.notices.answer(platform::mrYes);
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(screen.printed, 1);
  EXPECT_EQ(draw::resultListNames(screen.services, "Game.dat").size(), 1);
}

// A new session of the 90-ball draw writes the list of the one that ends first: when its folder
// cannot be made, the numbers drawn stay, and the message says why and to ask again.
TEST(LotoDrawScreenTest, ANewSessionWhoseListFailsKeepsTheNumbers) {
  Screen screen(kGames[0]);
  auto& window = static_cast<TfrmTirage&>(screen.open());
  window.Button1Click();
  screen.endHold();
  window.Button1Click();
  screen.endHold();
  const QList<int> drawn = window.engine().drawOrder();
  ASSERT_EQ(drawn.size(), 2);
  QDir(screen.services.fullPath(screen.services.STR_CHEM_RESULT_SL)).removeRecursively();
  screen.said();
  {
    const RefusedFolderCreation readOnlyDisk(EROFS);
    screen.notices.answer(platform::mrYes);
    window.LancementReset();
  }
  const QStringList said = screen.said();
  ASSERT_EQ(said.size(), 2);
  EXPECT_TRUE(said[1].contains("\nCause: the disk is read-only.\n")) << said[1].toStdString();
  EXPECT_TRUE(said[1].endsWith("then ask for a new drawing session again.")) << said[1].toStdString();
  EXPECT_FALSE(said[1].contains("Restart", Qt::CaseInsensitive));
  EXPECT_EQ(window.engine().drawOrder(), drawn);
  EXPECT_EQ(window.Label6->text(), "2");

  screen.notices.answer(platform::mrYes);
  window.LancementReset();
  EXPECT_EQ(window.engine().drawnCount(), 0);
  EXPECT_EQ(draw::resultListNames(screen.services, "Game.dat").size(), 1);
}

// A stop of the automatic draw asked while a number is held on the full-screen page takes
// effect when that announcement ends: the manual draw and the "OFF" text wait until then.
TEST_P(DrawScreenTest, AStopDuringAnAnnouncementShowsOffWhenItEnds) {
  const ScreenGame& game = GetParam();
  Screen screen(game);
  screen.store("PleinEcr", "O");
  draw::DrawScreen& window = screen.open();
  window.Edit2->setText("12");
  window.Button11Click();
  ASSERT_TRUE(window.controller().stepRunning());
  window.Edit4->setText("5");
  window.IntervalleClick();
  ASSERT_EQ(window.controller().autoState(), draw::AutoState::Running);

  window.Button12Click();
  EXPECT_EQ(window.controller().autoState(), draw::AutoState::Off);
  EXPECT_NE(window.Label17->text(), "Auto Draw >> OFF ");
  EXPECT_FALSE(window.Button11->isEnabled());

  screen.endHold();
  EXPECT_FALSE(window.controller().stepRunning());
  EXPECT_EQ(window.Label17->text(), "Auto Draw >> OFF ");
  EXPECT_TRUE(window.Button11->isEnabled());
  EXPECT_EQ(window.controller().engine().drawnCount(), 1);
}

// A typed number: one that is no ball of the game is refused (the 90-ball screen keeps it in
// its field, the 75-ball one empties it); one already out is said so; any other is drawn and
// leaves the field.
TEST_P(DrawScreenTest, ATypedNumberIsCheckedThenDrawn) {
  const ScreenGame& game = GetParam();
  Screen screen(game);
  draw::DrawScreen& window = screen.openInAWindow();
  const QString tooHigh = QString::number(game.balls + 1);
  screen.type(tooHigh);
  EXPECT_EQ(screen.said(), QStringList{QString("brief: ") + game.typedOutOfRange});
  EXPECT_EQ(window.Edit2->text(), game.refusedNumberKept ? tooHigh : "");
  screen.type(" 7 ");
  EXPECT_EQ(window.controller().engine().drawOrder(), QList<int>{7});
  EXPECT_EQ(window.Edit2->text(), "");
  screen.type("07");
  EXPECT_EQ(screen.said(), QStringList{"dialog: This number have ever been selected."});
  EXPECT_EQ(window.controller().engine().drawOrder(), QList<int>{7});
}

// The cancel wants two numbers out and one picked in the drawn list, then asks, and takes the
// number out of the draw and off the list.
TEST_P(DrawScreenTest, TheCancelTakesThePickedNumberOutAfterAsking) {
  const ScreenGame& game = GetParam();
  Screen screen(game);
  draw::DrawScreen& window = screen.openInAWindow();
  const QString refusal = game.refusal == Kind::Box ? "box: " : "brief: ";
  window.BtnButton8Click();
  EXPECT_EQ(screen.said(), QStringList{refusal + "No number drawn."});
  screen.type("7");
  window.BtnButton8Click();
  EXPECT_EQ(screen.said(),
            QStringList{refusal + "At least two shots must be made before launching this function."});
  screen.type("12");
  window.ListBox1->clearSelection();
  window.BtnButton8Click();
  EXPECT_EQ(screen.said(), QStringList{refusal + "Choose a number drawn from the list."});

  window.ListBox1->setCurrentItem(window.ListBox1->findItems("07", Qt::MatchExactly).value(0));
  screen.notices.answer(platform::mrNo);
  window.BtnButton8Click();
  EXPECT_EQ(screen.said(), QStringList{"dialog: Do you want to remove number < 07 > from the list?"});
  EXPECT_EQ(window.controller().engine().drawOrder(), (QList<int>{7, 12}));
  screen.notices.answer(platform::mrYes);
  window.BtnButton8Click();
  EXPECT_EQ(window.controller().engine().drawOrder(), QList<int>{12});
  EXPECT_TRUE(window.ListBox1->findItems("07", Qt::MatchExactly).isEmpty());
  EXPECT_FALSE(window.ListBox1->findItems("12", Qt::MatchExactly).isEmpty());
}

// The interval draw checks its seconds, keeps them and starts; its stop between two numbers
// ends with "OFF" on both lines and the manual draw back.
TEST_P(DrawScreenTest, TheIntervalDrawStartsAndItsStopEndsOffOnBothLines) {
  const ScreenGame& game = GetParam();
  Screen screen(game);
  draw::DrawScreen& window = screen.openInAWindow();
  window.Edit4->setText("");
  window.IntervalleClick();
  window.Edit4->setText(" 0");
  window.IntervalleClick();
  EXPECT_EQ(screen.said(), (QStringList{QString("brief: ") + game.noSeconds,
                                        "brief: The value must be between 1 and 200 seconds."}));
  EXPECT_EQ(window.controller().autoState(), draw::AutoState::Off);

  window.Edit4->setText("5 ");
  window.IntervalleClick();
  EXPECT_EQ(window.controller().autoState(), draw::AutoState::Running);
  EXPECT_EQ(LireValeurReg("IntC"), "5");
  EXPECT_EQ(window.Label17->text(), "Auto Draw >> IN PROGRESS");
  EXPECT_FALSE(window.Button11->isEnabled());

  window.Button12Click();
  EXPECT_EQ(window.controller().autoState(), draw::AutoState::Off);
  EXPECT_EQ(window.Label17->text(), "Auto Draw >> OFF ");
  EXPECT_EQ(window.Label18->text(), "Auto Draw >> OFF ");
  EXPECT_TRUE(window.Button11->isEnabled());
  EXPECT_EQ(window.controller().engine().drawnCount(), 0);
  EXPECT_TRUE(screen.said().isEmpty());
}

// The number page's stop takes clicks, in bold, only while the automatic draw runs: with none
// running nothing says a stop was asked.
TEST_P(DrawScreenTest, TheStopOfTheAutomaticDrawIsThereOnlyWhileItRuns) {
  const ScreenGame& game = GetParam();
  Screen screen(game);
  draw::DrawScreen& window = screen.openInAWindow();
  EXPECT_FALSE(window.Button12->isEnabled());
  window.Button12Click();
  EXPECT_EQ(window.Label18->text(), "");
  EXPECT_EQ(window.Label17->text(), "");

  window.Edit4->setText("5");
  window.IntervalleClick();
  EXPECT_TRUE(window.Button12->isEnabled());
  EXPECT_TRUE(window.Button12->font().bold());
  window.Button12Click();
  EXPECT_FALSE(window.Button12->isEnabled());
  EXPECT_FALSE(window.Button12->font().bold());
  window.Button12Click();
  EXPECT_EQ(window.Label18->text(), "Auto Draw >> OFF ");
}

// Enter on a draw screen acts on the focused control alone, on the operator page (the number
// picked in the drawn list included) and on the number page: a button takes its own, a list or a
// field clicks none; a field that uses Enter does its own job: Enter after the seconds starts the
// automatic draw.
TEST_P(DrawScreenTest, EnterActsOnTheFocusedControlOnly) {
  const ScreenGame& game = GetParam();
  Screen screen(game);
  draw::DrawScreen& window = screen.openInAWindow();
  for (const char* n : {"5", "9"}) {
    screen.type(n);
    screen.endHold();
  }
  window.ListBox1->setCurrentRow(0);
  EXPECT_EQ(enterFaults(window), QStringList()) << "operator page";
  screen.showNumberPage();
  EXPECT_EQ(enterFaults(window), QStringList()) << "number page";
  EXPECT_EQ(window.controller().engine().drawnCount(), 2);
  screen.said();

  window.Edit4->setText("3");
  window.Edit4->setFocus();
  sendKey(window, QEvent::KeyPress, u'\r');
  EXPECT_EQ(window.controller().autoState(), draw::AutoState::Running);
  EXPECT_EQ(window.Label18->text(), "");
}

// A draw started by Enter in the seconds field is stopped from the keyboard: the keyboard goes to
// the stop beside the field, whose Enter stops the draw, and comes back to the field with the draw
// controls.
TEST_P(DrawScreenTest, ADrawStartedFromTheKeyboardIsStoppedFromIt) {
  const ScreenGame& game = GetParam();
  Screen screen(game);
  draw::DrawScreen& window = screen.openInAWindow();
  screen.showNumberPage();
  QApplication::setActiveWindow(&window);
  window.Edit4->setFocus();
  typeAsReader(window, "3\r");
  ASSERT_EQ(window.controller().autoState(), draw::AutoState::Running);
  EXPECT_EQ(window.focusWidget(), window.Button12);
  if (screen.automatic.isActive()) screen.automatic.fire();
  sendKey(window, QEvent::KeyPress, u'\r');
  sendKey(window, QEvent::KeyRelease, u'\r');
  for (int step = 0; step < 10 && window.controller().stepRunning(); ++step)
    screen.endHold();
  EXPECT_EQ(window.controller().autoState(), draw::AutoState::Off);
  EXPECT_TRUE(window.Edit4->isEnabled());
  EXPECT_EQ(window.focusWidget(), window.Edit4);
  screen.said();
}

// With every number out, neither the automation dialog nor the interval draw starts.
TEST_P(DrawScreenTest, NoAutomaticDrawOnceEveryNumberIsOut) {
  const ScreenGame& game = GetParam();
  Screen screen(game);
  screen.store("PleinEcr", "N");
  shell::settings::FullCardScreenEffect.write(false); // no pop-up left over for later tests
  draw::DrawScreen& window = screen.open();
  for (int n = 0; n < game.balls; ++n) {
    window.Button1Click();
    for (int step = 0; step < 10 && window.controller().stepRunning(); ++step)
      screen.endHold();
  }
  ASSERT_TRUE(window.controller().engine().allDrawn());
  screen.said();
  const QString refusal = game.refusal == Kind::Box ? "box: " : "brief: ";
  window.Image2Click();
  window.Edit4->setText("5");
  window.IntervalleClick();
  EXPECT_EQ(screen.said(),
            (QStringList{refusal + game.automationImpossible,
                         refusal + "Unable to automatically draw. The draw has already ended"}));
  EXPECT_EQ(window.controller().autoState(), draw::AutoState::Off);
}

} // namespace
