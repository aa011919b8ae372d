/*
 * Tests the results-list window, the automatic-draw dialog and the helper that keeps a theme's
 * number readable on its background. The `Evening` fixture writes two games and two result lists
 * of "Loto.dat" in a temp folder. `AutoDraw` wires an engine, a timer that never fires, a
 * controller and the dialog. Notices are recorded and answered through `RecordingNotices` instead
 * of being shown. Stored values are read with `LireValeurReg` and written with `EcrireValeurReg`,
 * and each fixture clears them first.
 */
#include "Cards90.h"
#include "draw/ExoResults.h"
#include "draw/TirageController.h"
#include "draw/TirageEngine.h"
#include "draw/windows/Autom.h"
#include "draw/windows/Exo.h"
#include "draw/windows/NumberDisplay.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "printing/windows/ImpMain.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "support/FreshSettings.h"
#include "support/PageOps.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include <gtest/gtest.h>

namespace {

// This card's three rows of five numbers are written as card 1 of each game. They reappear in the
// detailed print expected by the results test.
const cards90::Rows kWindowsCard = {{{1, 12, 23, 34, 45}, {2, 13, 24, 35, 46}, {3, 14, 25, 36, 47}}};

// The list holds 16 cells: "Called", "07", six dots, "Full", "00001" and six dots. The plain print
// shows it as two tab-joined lines of 8 cells each.
const QStringList kList =
    QStringList{"Called", "07"} + QStringList(6, ".") + QStringList{"Full", "00001"} + QStringList(6, ".");

// Two games ("Autre.dat" and "Loto.dat", the current one) and two result lists of "Loto.dat".
struct Evening {
  Evening() {
    clearSettings();
    EcrireValeurReg(QStringLiteral("ClicLB"), QStringLiteral("1"));
    // Each game file holds a header record and then one card record, so the card sits at record
    // index 1.
    for (const char* game : {"Autre.dat", "Loto.dat"}) {
      platform::Record header(games::tcarte::layout());
      header.setText(games::tcarte::LgnCarte, u"00000,00");
      platform::Record card(games::tcarte::layout());
      card.setText(games::tcarte::LgnCarte, cards90::line(1, kWindowsCard));
      card.setText(games::tcarte::Nom, u"Martin");
      // The games folder may not exist yet under the temp folder. `mkpath` also succeeds when it
      // already does.
      QDir().mkpath(services.gamesFolder());
      platform::RecordFile(services.gamesFolder() + game, games::tcarte::layout()).create({header, card});
    }
    QString error;
    // Two lists are written at the same hour on consecutive days. Their file names carry the date
    // and time, as the listing test expects.
    for (int day : {1, 2})
      draw::writeResultList(services, services, "Loto.dat", kList,
                            QDateTime(QDate(2024, 3, day), QTime(20, 0)), &error);
  }
  // Returns the window's list rows in display order.
  QStringList listed() const {
    QStringList names;
    for (int i = 0; i < window.ListBox1->count(); ++i)
      names.append(window.ListBox1->item(i)->text());
    return names;
  }

  // The members are built in this order, before the constructor body runs. So `services` can use
  // the folder's path, but the window exists before any game file is written. Each test calls
  // `FormShow` to read the files.
  TempFolder folder;
  ShellServices services{"Eng", "ZWK", folder.path()};
  RecordingNotices notices;
  TfrmEditRes window{services};
};

// Waits for nothing: the automatic draw's turns are not run here.
class IdleTimer : public draw::DrawTimer {
public:
  // The delay and the callback are dropped and only the active flag is set, so no turn of the
  // automatic draw ever runs.
  void start(int, std::function<void()>) override { active_ = true; }
  void stop() override { active_ = false; }
  bool isActive() const override { return active_; }

private:
  bool active_ = false;
};

struct AutoDraw {
  AutoDraw() { clearSettings(); }
  TempFolder folder;
  ShellServices services{"Eng", "ZWK", folder.path()};
  RecordingNotices notices;
  // The engine gets an empty first argument and a callable that always answers 0. The controller
  // drives it through the idle timer, and the dialog drives the controller.
  draw::TirageEngine engine{{}, [](int) { return 0; }};
  IdleTimer timer;
  draw::TirageController controller{engine, timer};
  TfrmAutom dialog{services, controller};
};

} // namespace

TEST(EditResTest, ListsTheCurrentGamesResultsAndSaysWhenAGameHasNone) {
  Evening evening;
  evening.window.FormShow();
  EXPECT_EQ(evening.window.windowTitle(), "Results reports.");
  EXPECT_EQ(evening.window.Button1->text(), "Read - edit");
  EXPECT_EQ(evening.window.ComboBox1->currentText(), "Loto.dat");
  EXPECT_TRUE(evening.window.RadioButton1->isChecked());
  // Only the current game's lists appear, and they appear in date order.
  EXPECT_EQ(evening.listed(), (QStringList{"Loto.dat Date Fri 1 Mar 2024 20-00-00.txt",
                                           "Loto.dat Date Sat 2 Mar 2024 20-00-00.txt"}));

  // Index 0 is "Autre.dat", which has no result list, so a single placeholder row is shown.
  evening.window.ComboBox1->setCurrentIndex(0);
  EXPECT_EQ(evening.listed(), QStringList{"No item to be displayed ..."});
}

TEST(EditResTest, PrintsTheChosenListAsWrittenOrWithEachCardAndItsHolder) {
  Evening evening;
  evening.window.FormShow();
  int shown = 0;
  QStringList texts;
  QString title;
  // The print window is replaced by this lambda, which counts calls and records the title and the
  // tabbed text of page 0. A failing `ASSERT_GT` leaves only the lambda, not the test.
  evening.window.showPrintWindow = [&](TMainForm& form) {
    ++shown;
    form.FormShow();
    title = form.windowTitle();
    ASSERT_GT(form.document().pageCount(), 0);
    for (const platform::PageOp& op : ops(form.document(), 0, platform::PageOp::TabbedText))
      texts.append(op.text);
  };
  // With no row selected, no print window opens and one notice is raised; its two lines are split
  // by '\r'.
  evening.window.Button1Click();
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(evening.notices.texts(), QStringList{"No file selected.\rPlease select an item from the list."});

  evening.window.ListBox1->setCurrentRow(1);
  evening.window.Button1Click();
  EXPECT_EQ(shown, 1);
  // Row 1 is the second list. Printed as written, it gives `kList` as two lines: cells 0 to 7 and
  // cells 8 to 15, each joined by tabs.
  EXPECT_EQ(texts, (QStringList{kList.mid(0, 8).join('\t'), kList.mid(8).join('\t')}));
  EXPECT_EQ(title, "Pellandra - Loto.dat Date Sat 2 Mar 2024 20-00-00.txt")
      << "titled after the list it shows";

  texts.clear();
  evening.window.ListBox1->setCurrentRow(1);
  // In detailed mode the single line names card "00001", shows the card's numbers and ends with
  // its holder's name.
  evening.window.RadioButton2->setChecked(true);
  evening.window.Button1Click();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(texts, QStringList{"FL > 00001  >  .01.12.23.34.45.00.00.00.00.-.02.13.24.35.46.00.00.00.00.-"
                               ".03.14.25.36.47.00.00.00.00.-  >  Martin"});
}

TEST(EditResTest, DeletesTheChosenListOnlyAfterYes) {
  Evening evening;
  evening.window.FormShow();
  evening.window.Button2Click();
  EXPECT_EQ(evening.notices.texts(), QStringList{"No selection.\rPlease select an item from the list."});

  // The answer is queued before each click, so the deletion asks its question and reads it. The
  // first round answers No and keeps the list; the second answers Yes and deletes row 0.
  for (int answer : {platform::mrNo, platform::mrYes}) {
    evening.window.ListBox1->setCurrentRow(0);
    evening.notices.answer(answer);
    evening.window.Button2Click();
  }
  EXPECT_EQ(evening.listed(), QStringList{"Loto.dat Date Sat 2 Mar 2024 20-00-00.txt"});
  // The deleted file is gone from disk too: the names read from the folder match the window's
  // rows.
  EXPECT_EQ(draw::resultListNames(evening.services, "Loto.dat"), evening.listed());
}

TEST(DrawWindowsTest, CaptionsFollowTheInterfaceLanguage) {
  TempFolder folder;
  ShellServices french("Frc", "ZWK", folder.path());
  TfrmEditRes results(french);
  EXPECT_EQ(results.windowTitle(), "Listes des résultats.");
  EXPECT_EQ(results.RadioButton2->text(), "Détaillée (avec le nom du joueur)");
  draw::TirageEngine engine({}, [](int) { return 0; });
  IdleTimer timer;
  draw::TirageController controller(engine, timer);
  TfrmAutom automation(french, controller);
  // A French interface changes both dialogs' captions, and the button caption is in capitals.
  EXPECT_EQ(automation.windowTitle(), "Automatisation des tirages - Lancement - reprise des tirs.");
  EXPECT_EQ(automation.btn2->text(), "QUITTER");
}

TEST(AutomTest, OpensWithTheStoredTimesOrTwoSeconds) {
  AutoDraw automatic;
  automatic.dialog.FormShow();
  // With no stored times, both fields show 2 seconds.
  EXPECT_EQ(automatic.dialog.EdtTpsAffichage->text(), "2");
  EXPECT_EQ(automatic.dialog.EdtTpsAffichRetour->text(), "2");
  EXPECT_EQ(automatic.dialog.btn1->text(), "START - RESUME AUTOMATION");

  EcrireValeurReg("IntA", "7");
  EcrireValeurReg("IntB", "15");
  // `FormShow` rereads the stored values each time it is called, so the second call shows 7 and
  // 15.
  automatic.dialog.FormShow();
  EXPECT_EQ(automatic.dialog.EdtTpsAffichage->text(), "7");
  EXPECT_EQ(automatic.dialog.EdtTpsAffichRetour->text(), "15");
}

// The display time is checked and stored before the interval. So "3" with an empty interval stores
// IntA but not IntB. Spaces are trimmed: " 4 " is stored as "4". A comma decimal is accepted and
// stored as typed. 0, 201 and an empty field are refused.
TEST(AutomTest, StartsOnlyWithBothTimesFromOneTo200Seconds) {
  const struct {
    const char *display, *interval;
    const char *storedA, *storedB; // "" when not stored
    bool started;
  } cases[] = {
      {"", "5", "", "", false},  {"0", "5", "", "", false},      {"201", "5", "", "", false},
      {"3", "", "3", "", false}, {"3", "200", "3", "200", true}, {" 4 ", "1,5", "4", "1,5", true},
  };
  for (const auto& c : cases) {
    AutoDraw automatic;
    automatic.dialog.EdtTpsAffichage->setText(c.display);
    automatic.dialog.EdtTpsAffichRetour->setText(c.interval);
    automatic.dialog.btn1Click();
    SCOPED_TRACE(std::string(c.display) + " / " + c.interval);
    EXPECT_EQ(LireValeurReg("IntA"), c.storedA);
    EXPECT_EQ(LireValeurReg("IntB"), c.storedB);
    // A start means three things at once: the controller is running, the dialog is accepted and no
    // notice is raised. A refusal gives exactly one notice.
    EXPECT_EQ(automatic.controller.autoState() == draw::AutoState::Running, c.started);
    EXPECT_EQ(automatic.dialog.result() == QDialog::Accepted, c.started);
    EXPECT_EQ(automatic.notices.texts().size(), c.started ? 0 : 1);
    if (!c.started) {
      // A non-empty stored display time means the display field passed, so focus goes to the
      // interval field that failed.
      EXPECT_EQ(automatic.dialog.focusWidget(),
                *c.storedA ? automatic.dialog.EdtTpsAffichRetour : automatic.dialog.EdtTpsAffichage);
    }
  }
  AutoDraw automatic;
  automatic.dialog.EdtTpsAffichage->setText("4");
  automatic.dialog.EdtTpsAffichRetour->setText("1,5");
  automatic.dialog.btn1Click();
  // Seconds become milliseconds: 4 gives 4000, and "1,5" gives 1.5 × 1000 = 1500.
  EXPECT_EQ(automatic.controller.displayMs(), 4000);
  EXPECT_EQ(automatic.controller.intervalMs(), 1500);
}

TEST(AutomTest, LeavingAFieldThatHoldsNoNumberEmptiesIt) {
  AutoDraw automatic;
  QLineEdit* field = automatic.dialog.EdtTpsAffichRetour;
  field->setText("1.");
  // "1." still reads as a number, so the field keeps its text.
  EXPECT_TRUE(automatic.dialog.VerifChamp(field));
  field->setText("..");
  EXPECT_FALSE(automatic.dialog.VerifChamp(field));
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(automatic.notices.texts(), QStringList{"Validation failed, verify your enter"});
  QString typed = "1a";
  int position = 0;
  // Besides the check on leaving the field, the validator refuses a letter as it is typed.
  EXPECT_EQ(field->validator()->validate(typed, position), QValidator::Invalid);
}

// The themes' digit colours are made for light windows; the number must stand out on the
// dark ones too.
TEST(NumberDisplayTest, AThemeTurnsRoundWhereItsNumberWouldNotStandOut) {
  // Being turned means the theme's lit and unlit colours are exchanged.
  const struct {
    int theme;
    QColor background;
    bool turned;
  } cases[] = {
      {14, QColor(0x2B2B2B), true},  // dark grey on a dark window
      {14, QColor(0xF0F0F0), false}, // on a light one, as made
      {1, QColor(Qt::black), true},  // the hall's black page
      {3, QColor(0x2B2B2B), false},  // a theme made for dark windows
  };
  for (const auto& c : cases) {
    // The theme numbers used here must exist, since `themeOf`'s result is dereferenced without a
    // check.
    const draw::Theme theme = *draw::themeOf(c.theme);
    const draw::Theme shown = readableOn(theme, c.background);
    EXPECT_EQ(shown.lit, c.turned ? theme.unlit : theme.lit) << c.theme;
    EXPECT_EQ(shown.unlit, c.turned ? theme.lit : theme.unlit) << c.theme;
  }
}
