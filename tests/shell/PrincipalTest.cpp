// The main window driven offscreen: game list, commands and their places, recent games.
#include "shell/windows/Principal.h"

#include "platform/windows/DesktopAlert.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/Themes.h"
#include "shell/UserGuide.h"
#include "shell/WindowOpeners.h"
#include "shell/windows/UnitBarPanel_AppStyle.h"
#include "shell/windows/UnitBarPanel_Visible.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"
#include "texts/Common.h"
#include "texts/Principal.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFont>
#include <QFontComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Records which window each command opened; a queued error is thrown by the next opener.
class RecordingOpeners : public WindowOpeners {
public:
  // Names of the windows asked for, one entry per opener call, in call order.
  QStringList opened;
  // Returned by openCreaCar; false makes the main window report that only manual games exist.
  bool creaCarFindsAutomaticGames = true;
  // When set, every later opener call runs it; the error test makes it throw.
  std::function<void()> fail;

  void openCreaTir() override { note("TfrmCreaTir"); }
  void openCreaTirMan() override { note("TFrmCreaTirMan"); }
  bool openCreaCar() override {
    note("TfrmCreaCar");
    return creaCarFindsAutomaticGames;
  }
  void openReedit() override { note("TfrmReedit"); }
  void openGestDist() override { note("TfrmGestDist"); }
  void openVDir() override { note("TfrmVDir"); }
  void openEchange() override { note("TfrmEchange"); }
  void openGstPlc() override { note("TfrmGstPlc"); }
  void openRetir() override { note("TfrmRetir"); }
  void openImpress() override { note("TfrmImpress"); }
  void openEditRes() override { note("TfrmEditRes"); }
  void openCraff() override { note("TFrmCraff"); }
  void openTbl() override { note("TFrmTbl"); }
  void openPresntCart() override { note("TFrmPresntCart"); }
  void openVisual() override { note("TFrmVisual"); }
  void openMsgEcr() override { note("TFrmMsgEcr"); }
  void openPlan() override { note("TfrmPlan"); }
  void openExpVx() override { note("TfrmExpVx"); }
  void openExp() override { note("TfrmExp"); }
  void openRenom() override { note("TRenom"); }
  void openReprt() override { note("TFrmReprt"); }

private:
  // Records first and runs fail second, so a test can see the call even when the queued error is
  // thrown.
  void note(const char* window) {
    opened.append(QString::fromLatin1(window));
    if (fail) fail();
  }
};

// Keeps every URL the window asks to open and answers with browser, so the help and website
// commands can be checked without a real browser.
class RecordingDesktop : public DesktopLinks {
public:
  QList<QUrl> urls;
  bool browser = true; // false: nothing on the desktop can open a page
  bool openUrl(const QUrl& url) override {
    urls.append(url);
    return browser;
  }
};

// The commands that need a game, from every place that offers them, and the window each opens.
const std::pair<const char*, const char*> kGameCommands[] = {
    {"BtnButton2", "TfrmEchange"},
    {"BtnHtJouer", "TfrmEchange"},
    {"PmLancer", "TfrmEchange"},
    {"btnBtnRpJouer", "TfrmEchange"},
    {"btn1Frm", "TfrmEchange"},
    {"BtnGrdJouer", "TfrmEchange"},
    {"PmJouer", "TfrmEchange"},
    {"PnlLienHaut4", "TfrmEchange"},
    {"J1", "TfrmEchange"},
    {"BtnButton3", "TfrmReedit"},
    {"BtnHtReedition", "TfrmReedit"},
    {"PmReeditCartes", "TfrmReedit"},
    {"PnlLienBas2", "TfrmReedit"},
    {"R1", "TfrmReedit"},
    {"BtnButton7", "TfrmGestDist"},
    {"BtnHtDistribution", "TfrmGestDist"},
    {"PmGererDist", "TfrmGestDist"},
    {"PnlLienBas3", "TfrmGestDist"},
    {"G1", "TfrmGestDist"},
    {"MenuAttribuerCarton", "TfrmGestDist"},
    {"BtnButton6", "TfrmVDir"},
    {"MenuVenteDirecte", "TfrmVDir"},
    {"PmVenteDirecte", "TfrmVDir"},
    {"PnlLienHaut3", "TfrmVDir"},
    {"V1", "TfrmVDir"},
    {"BtnButton9", "TfrmGstPlc"},
    {"PmPlanches1", "TfrmGstPlc"},
    {"PmPlanches2", "TfrmGstPlc"},
    {"Edt_Planche_90Num", "TfrmGstPlc"},
    {"PmPlanches", "TfrmGstPlc"},
    {"BtnHtVisualiser", "TFrmVisual"},
    {"Visualiserlescartes1", "TFrmVisual"},
    {"MenuVisualCartes", "TFrmVisual"},
    {"BtnButton5", "TfrmCreaCar"},
    {"BtnHtCreationCartes", "TfrmCreaCar"},
    {"PmEditCartes", "TfrmCreaCar"},
    {"BtnCreerCartons", "TfrmCreaCar"},
    {"PnlLienHaut2", "TfrmCreaCar"},
    {"C1", "TfrmCreaCar"},
};

// Each test gets fresh settings, a games folder and a trash under its own temporary data folder,
// and the recorders the window reports to.
class PrincipalTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Settings left by an earlier test would change start-up choices such as layout, theme and
    // icon set, so they are cleared before anything is written.
    clearSettings();
    QDir().mkpath(services.gamesFolder());
    QDir().mkpath(trash()); // the test's own trash, under its data folder
    // LocaAppCart tells the window where the games are; the no-folder test deletes it again.
    EcrireValeurReg(QStringLiteral("LocaAppCart"), services.gamesFolder());
  }
  // Games are listed by file name, so a one-byte file is enough.
  void addGame(const QString& name) { data.write(services.STR_CHEM_CART_SL.mid(1) + name, "x"); }
  QString gamePath(const QString& name) const { return services.gamesFolder() + name; }
  // A game deleted with Yes ends up in the files subfolder of this trash, as the trash test
  // checks.
  static QString trash() { return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + "/Trash"; }
  // A language other than the fixture's gets services of its own, built over the same data folder
  // and replaced at each such call. Notices raised while the window is built are dropped, so each
  // test counts only its own.
  std::unique_ptr<TfrmMain> window(const QString& langue = QStringLiteral("Eng")) {
    if (langue != services.Langue)
      frenchServices = std::make_unique<ShellServices>(langue, "ZWK", data.path());
    auto w =
        std::make_unique<TfrmMain>(langue == services.Langue ? services : *frenchServices, openers, desktop);
    notices.clear();
    return w;
  }
  // Runs what a click on the named button or menu entry runs.
  static void activate(TfrmMain& w, const QString& place) {
    if (auto* action = w.findChild<QAction*>(place)) {
      action->trigger();
    } else if (auto* button = w.findChild<QAbstractButton*>(place)) {
      button->click();
    } else {
      FAIL() << "no place " << place.toStdString();
    }
  }
  // The handler is called by hand after the row is set, so the test does not depend on which
  // signal the list uses to report a click.
  static void clickGame(TfrmMain& w, int row) {
    w.CpFrame->ListBox1->setCurrentRow(row);
    w.ListBox1Click();
  }

  TempFolder data;
  // Members are built in declaration order, so data already exists when these services read its
  // path.
  ShellServices services{"Eng", "ZWK", data.path()};
  // Built only when a test asks for a window in a language other than the fixture's.
  std::unique_ptr<ShellServices> frenchServices;
  // Captures every notice or dialog the window shows; answer() sets the reply the dialogs give.
  RecordingNotices notices;
  RecordingOpeners openers;
  RecordingDesktop desktop;
};

TEST_F(PrincipalTest, GameListHoldsTheGameFilesInTheSharedOrder) {
  for (const char* name : {"b.dat", "A.dat", ".DAT", "X.DAT", "notes.txt"})
    addGame(name);
  auto w = window();
  // The one shared listing, so every window finds the current game at the same position:
  // ".DAT" is no game, here as in the viewer, renaming and the sales windows.
  const QStringList expected{"A.dat", "b.dat"};
  EXPECT_EQ(w->LBX1, expected);
  QStringList shown;
  for (int row = 0; row < w->CpFrame->ListBox1->count(); ++row)
    shown << w->CpFrame->ListBox1->item(row)->text();
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(w->LBX1ItemIndex, -1); // no selection at start
  EXPECT_EQ(w->CpFrame->ListBox1->currentRow(), -1);
}

TEST_F(PrincipalTest, WithoutAGamesFolderTheListSaysSo) {
  // The data root cannot be created: start-up stops before it records the games folder.
  SupprimerValeurReg(QStringLiteral("LocaAppCart"));
  // The data root is removed and a plain file is written at its path, so start-up cannot make the
  // folder again.
  ASSERT_TRUE(QDir(services.fullPath(services.STR_CHEM_DOSS)).removeRecursively());
  data.write(services.STR_CHEM_DOSS.mid(1), "a file where the data root should be");
  auto w = window();
  // The list then holds a single entry, the text asking for the folder to be created, in place of
  // game names.
  EXPECT_EQ(w->LBX1, QStringList{services.text(texts::CreateFolderListEntry)});
}

TEST_F(PrincipalTest, ClickOnAGameWritesClicLB) {
  for (const char* name : {"A.dat", "b.dat"})
    addGame(name);
  auto w = window();
  // Row 1 is b.dat; its position is stored in ClicLB as text.
  clickGame(*w, 1);
  EXPECT_EQ(LireValeurReg("ClicLB"), "1");
  EXPECT_EQ(w->LBX1ItemIndex, 1);
  EXPECT_EQ(w->lblJeuSelection->text(), "b.dat");
  w->CpFrame->ListBox1->clearSelection();
  // Without a selection ClicLB falls to -1, yet the label keeps the last game it named.
  w->ListBox1Click();
  EXPECT_EQ(LireValeurReg("ClicLB"), "-1");
  EXPECT_EQ(w->lblJeuSelection->text(), "b.dat");
}

TEST_F(PrincipalTest, StoredLayoutChoosesTheCentralArea) {
  struct Case {
    const char* stored; // nullptr: missing
    const char* shown;
    const char* afterwards;
  };
  const Case cases[] = {{"S", "AncPanelClss", "S"},
                        {"M", "NvPanelBtn", "M"},
                        {"I", "PnlContOuv", "I"},
                        {nullptr, "PnlContOuv", "I"},
                        {"X", "AncPanelClss", "X"}}; // "X" keeps what was shown before
  auto w = window();
  for (const Case& c : cases) {
    if (c.stored)
      EcrireValeurReg("AffBtnStdMen", c.stored);
    else
      SupprimerValeurReg("AffBtnStdMen");
    if (QLatin1String(c.stored ? c.stored : "") == QLatin1String("X"))
      w->PnlCentre->setCurrentWidget(w->AncPanelClss);
    // FormShow is run directly on the one window for every case; each call reads the stored layout
    // again.
    w->FormShow();
    EXPECT_EQ(w->PnlCentre->currentWidget()->objectName(), c.shown) << (c.stored ? c.stored : "missing");
    EXPECT_EQ(LireValeurReg("AffBtnStdMen"), c.afterwards);
  }
}

TEST_F(PrincipalTest, CommandBarsFollowTheirSettings) {
  auto w = window();
  // isVisible() is false for any widget whose window is hidden, so the window is shown before the
  // bars are checked.
  w->show();
  EXPECT_TRUE(w->CpFrame->spnl1->isVisible());     // missing BarreCdeGauche: shown
  EXPECT_FALSE(w->spnlPanelCentreHt->isVisible()); // missing BarreCdeHaut: hidden
  w->ChkBxCdeGauche->click();
  w->ChkBxCdeHaut->click();
  // Each click flips the stored value and the bar's visibility at once.
  EXPECT_EQ(LireValeurReg("BarreCdeGauche"), "F");
  EXPECT_EQ(LireValeurReg("BarreCdeHaut"), "O");
  EXPECT_FALSE(w->CpFrame->spnl1->isVisible());
  EXPECT_TRUE(w->spnlPanelCentreHt->isVisible());
}

TEST_F(PrincipalTest, StandardButtonsFontFollowsTheWindowWidth) {
  auto w = window();
  auto* button = w->findChild<QAbstractButton*>("sButton1");
  w->resize(1001, 700);
  w->FormResize();
  EXPECT_EQ(button->font().pointSize(), 10);
  // At exactly 1000 the size is left as it was. That is why the two 1000 steps give 10 after 1001
  // and 8 after 999, matching StandardButtonsFontPoints(1000) returning no value.
  w->resize(1000, 700);
  w->FormResize();
  EXPECT_EQ(button->font().pointSize(), 10);
  w->resize(999, 700);
  w->FormResize();
  EXPECT_EQ(button->font().pointSize(), 8);
  w->resize(1000, 700);
  w->FormResize();
  EXPECT_EQ(button->font().pointSize(), 8);
}

TEST_F(PrincipalTest, WithNoGameEveryCheckedCommandShowsTheEmptyListMessage) {
  auto w = window();
  for (const auto& [place, opens] : kGameCommands) {
    // Cleared for each command, so the size check counts only that command's notice.
    notices.clear();
    activate(*w, place);
    ASSERT_EQ(notices.seen().size(), 1) << place;
    EXPECT_EQ(notices.seen()[0].title, "No game selection...") << place;
    EXPECT_EQ(notices.seen()[0].text,
              services.text(texts::CreateGameFirst) + "\n" + services.text(texts::ClickNewGameToCreate))
        << place;
  }
  // No command got as far as its opener; each checked command stops at the notice.
  EXPECT_TRUE(openers.opened.isEmpty()) << openers.opened.join(", ").toStdString();

  notices.clear();
  // MenuCartonsHJ is checked as well, but is kept out of kGameCommands because its notice has a
  // different title.
  activate(*w, "MenuCartonsHJ"); // withdrawal has its own words
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].title, "No draw in selection...");
  EXPECT_TRUE(openers.opened.isEmpty());
}

TEST_F(PrincipalTest, WithAGameEveryCheckedCommandOpensItsWindowFromEveryPlace) {
  addGame("A.dat");
  // No row is clicked: a non-empty list is enough for these commands, while delete asks for a
  // selected game, as DeleteWithoutSelectionAsksForOne shows.
  auto w = window();
  for (const auto& [place, opens] : kGameCommands) {
    openers.opened.clear();
    activate(*w, place);
    EXPECT_EQ(openers.opened, QStringList{opens}) << place;
  }
  openers.opened.clear();
  activate(*w, "MenuCartonsHJ");
  EXPECT_EQ(openers.opened, QStringList{"TfrmRetir"});
  EXPECT_TRUE(notices.seen().isEmpty()) << notices.texts().join(" | ").toStdString();
}

TEST_F(PrincipalTest, UncheckedCommandsOpenTheirWindowFromEveryPlace) {
  // These commands run even with an empty games folder and raise no notice.
  auto w = window();
  const std::pair<const char*, const char*> cases[] = {{"sButton1", "TfrmCreaTir"},
                                                       {"BtnGrdCreation", "TfrmCreaTir"},
                                                       {"PnlLienHaut1", "TfrmCreaTir"},
                                                       {"PmCreaAutom", "TfrmCreaTir"},
                                                       {"irageAutomatique1", "TfrmCreaTir"},
                                                       {"BtnButton4", "TFrmCreaTirMan"},
                                                       {"BtnGrdManuel", "TFrmCreaTirMan"},
                                                       {"PnlLienBas1", "TFrmCreaTirMan"},
                                                       {"PmCreaManuel", "TFrmCreaTirMan"},
                                                       {"irageManuel1", "TFrmCreaTirMan"},
                                                       {"MenuImpressListeCarte", "TfrmImpress"},
                                                       {"MenuListeRsultats1", "TfrmEditRes"},
                                                       {"MenuImprAffiche", "TFrmCraff"},
                                                       {"PmAffiche", "TFrmCraff"},
                                                       {"BtnButton8", "TFrmCraff"},
                                                       {"BtnButton1", "TFrmTbl"},
                                                       {"PmTombola", "TFrmTbl"},
                                                       {"MenuTombola", "TFrmTbl"},
                                                       {"BtnPersonnalisationCartons", "TFrmPresntCart"},
                                                       {"Person_Carte_Menu", "TFrmPresntCart"},
                                                       {"MenuMessEcran", "TFrmMsgEcr"},
                                                       {"Messagegrandcran1", "TFrmMsgEcr"},
                                                       {"sButton2", "TfrmPlan"},
                                                       {"MenuImportExport", "TfrmExpVx"},
                                                       {"btnBtnSvgHaut", "TfrmExpVx"},
                                                       {"BtnHautSauvegardeGlobale", "TfrmExp"},
                                                       {"btnBtnRpRenom", "TRenom"},
                                                       {"btn3Frm", "TRenom"},
                                                       {"RecupBtn", "TFrmReprt"}};
  for (const auto& [place, opens] : cases) {
    openers.opened.clear();
    activate(*w, place);
    EXPECT_EQ(openers.opened, QStringList{opens}) << place;
  }
  EXPECT_TRUE(notices.seen().isEmpty());
}

TEST_F(PrincipalTest, CardEditionWithOnlyManualGamesSaysSo) {
  addGame("Manuel.dat");
  auto w = window();
  // Set after the window is built; openCreaCar reads it only at the click.
  openers.creaCarFindsAutomaticGames = false;
  // The opener is still called, and its false result is what brings up the manual-game notice.
  activate(*w, "BtnButton5");
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].title, services.text(texts::ThisIsManualGameTitle));
  EXPECT_EQ(notices.seen()[0].text,
            services.text(texts::SelectAutomaticGame) + "\n" + services.text(texts::ChangeManualGameHowTo));
}

TEST_F(PrincipalTest, ErrorsOfOpenedWindowsAreHandledAsEachCommandSays) {
  addGame("A.dat");
  auto w = window();
  // From here on every opener records its window and then throws, so each command's own error
  // handling decides what is shown.
  openers.fail = [] { throw std::runtime_error("boom"); };
  activate(*w, "BtnButton3"); // reprint: ignored
  EXPECT_TRUE(notices.seen().isEmpty());
  activate(*w, "BtnButton7"); // distribution: reported
  ASSERT_EQ(notices.seen().size(), 1);
  const QStringList report = notices.seen()[0].text.split('\n');
  // The report has nine lines: the exception type, its message, a procedure line at index 3 and a
  // rule of 71 dashes at index 6.
  ASSERT_EQ(report.size(), 9);
  EXPECT_EQ(report[0], "std::runtime_error erreur soulevée : ");
  EXPECT_EQ(report[1], "Message : boom");
  EXPECT_EQ(report[3], "Procedure : TFormPrincipal.Socit1Click");
  EXPECT_EQ(report[6], QString(71, '-'));
  notices.clear();
  activate(*w, "MenuMessEcran"); // screen message: the standard error box
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].kind, RecordingNotices::Kind::Error);
  // Here only the exception's message is shown, in an error box rather than the report.
  EXPECT_EQ(notices.seen()[0].text, "boom");
}

TEST_F(PrincipalTest, DeleteWithoutSelectionAsksForOne) {
  addGame("A.dat");
  auto w = window();
  // A game exists but none is selected, so delete asks for a selection instead of a confirmation.
  activate(*w, "btnBtnRpSuppr");
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].title, "Information");
  EXPECT_EQ(notices.seen()[0].text,
            services.text(texts::NoFileSelected) + "\n" + services.text(texts::SelectListItemFirst));
}

TEST_F(PrincipalTest, DeleteAnsweredNoKeepsTheFileAndStillRebuildsTheLists) {
  for (const char* name : {"A.dat", "B.dat"})
    addGame(name);
  // ZRecent0 points at a game that does not exist, ahead of A.dat in slot 1.
  EcrireValeurReg("ZRecent0", gamePath("Gone.dat"));
  EcrireValeurReg("ZRecent1", gamePath("A.dat"));
  auto w = window();
  clickGame(*w, 0);
  // Added after the window was built, so it can only appear through the rebuild that follows the
  // answer.
  addGame("C.dat"); // copied in from outside: listed at the rebuild
  notices.answer(platform::mrNo);
  activate(*w, "btn2Frm");
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].kind, RecordingNotices::Kind::Dialog);
  EXPECT_EQ(notices.seen()[0].text,
            services.text(texts::DeleteGameQuestion) + "\nA.dat"); // names the game it deletes
  EXPECT_EQ(notices.seen()[0].title, "Pellandra");
  EXPECT_TRUE(QFile::exists(gamePath("A.dat")));
  EXPECT_EQ(w->LBX1, (QStringList{"A.dat", "B.dat", "C.dat"}));
  // Gone.dat is dropped from the recent list and A.dat moves up from slot 1 to slot 0.
  EXPECT_EQ(LireValeurReg("ZRecent0"), gamePath("A.dat")); // the recent list is compacted
}

TEST_F(PrincipalTest, DeleteAnsweredYesMovesTheGameToTheTrash) {
  for (const char* name : {"A.dat", "B.dat"})
    addGame(name);
  auto w = window();
  // Row 1 is B.dat, the game that the Yes answer then deletes.
  clickGame(*w, 1);
  notices.answer(platform::mrYes);
  activate(*w, "btnBtnRpSuppr");
  EXPECT_FALSE(QFile::exists(gamePath("B.dat")));
  // The game goes to the trash's files folder rather than being erased.
  EXPECT_TRUE(QFile::exists(trash() + "/files/B.dat"));
  EXPECT_EQ(w->LBX1, QStringList{"A.dat"});
  // The window no longer names the game that went.
  EXPECT_EQ(w->lblJeuSelection->text(), services.text(texts::NoGameSelected));
  EXPECT_EQ(LireValeurReg("ClicLB"), "-1");
}

TEST_F(PrincipalTest, AGameJustCreatedBecomesTheCurrentGame) {
  for (const char* name : {"A.dat", "C.dat"})
    addGame(name);
  auto w = window();
  clickGame(*w, 1);
  addGame("B.dat");
  // B.dat is the only new name, so after the rebuild it becomes current at row 1, between A.dat
  // and C.dat. ClicLB, the label and the status bar all follow it.
  services.CreationListeCarte(); // what a creation window calls
  EXPECT_EQ(w->CpFrame->ListBox1->currentRow(), 1);
  EXPECT_EQ(w->LBX1ItemIndex, 1);
  EXPECT_EQ(LireValeurReg("ClicLB"), "1");
  EXPECT_EQ(w->lblJeuSelection->text(), "B.dat");
  EXPECT_EQ(w->findChild<QLabel*>("StatusJeu")->text(), "Game : B.dat");

  // A rebuild that adds nothing keeps the game shown current, at its new place.
  QFile::remove(gamePath("A.dat"));
  services.CreationListeCarte();
  // With A.dat gone, B.dat moves to row 0, and ClicLB is written with its new position.
  EXPECT_EQ(w->CpFrame->ListBox1->currentRow(), 0);
  EXPECT_EQ(LireValeurReg("ClicLB"), "0");
  EXPECT_EQ(w->lblJeuSelection->text(), "B.dat");
}

TEST_F(PrincipalTest, DeleteOfAGameRemovedOutsideSaysItIsMissing) {
  for (const char* name : {"A.dat", "B.dat"})
    addGame(name);
  auto w = window();
  clickGame(*w, 1);
  // Removed after it was selected, so the window still has it as the current game when delete
  // runs.
  QFile::remove(gamePath("B.dat"));
  activate(*w, "btnBtnRpSuppr");
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].text, services.text(texts::GameDatabaseFileMissing) + "\n" +
                                        services.text(texts::RestartOrReinstallProgram));
  // The list is rebuilt without the missing game.
  EXPECT_EQ(w->LBX1, QStringList{"A.dat"});
}

TEST_F(PrincipalTest, QuitAsksFirst) {
  auto w = window();
  // Only the question is checked here, with No as the answer.
  notices.answer(platform::mrNo);
  activate(*w, "BtnHtDoorOut");
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].title, "Closing");
  EXPECT_EQ(notices.seen()[0].text, "Do you want to quit the application?");
}

TEST_F(PrincipalTest, EveryHelpCommandOpensTheGuideOfTheLanguage) {
  for (const QString& langue : {QStringLiteral("Eng"), QStringLiteral("Frc")}) {
    desktop.urls.clear();
    auto w = window(langue);
    const ShellServices& in = langue == services.Langue ? services : *frenchServices;
    // Each language has its own guide file, built from that language's services.
    const QString guide = shell::guide::path(in, in);
    QFile::remove(guide); // gone since the start: written again
    for (const char* place : {"DecAide", "MenuAideMn"})
      activate(*w, place);
    EXPECT_TRUE(notices.seen().isEmpty()) << notices.texts().join(" | ").toStdString();
    // Both commands open the same local file, one URL per command, with no notice on the way.
    EXPECT_EQ(desktop.urls, QList<QUrl>(2, QUrl::fromLocalFile(guide)));
    const QString page = QString::fromUtf8(TempFolder::read(guide));
    // The rewritten file is an HTML page whose heading is in the window's language.
    EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(page.contains(langue == "Eng" ? "User guide" : "Guide d'utilisation"));
  }
}

TEST_F(PrincipalTest, WithoutABrowserTheGuideAndTheWebsiteSaySo) {
  // Every openUrl now reports failure, so each command has to explain itself in a notice.
  desktop.browser = false;
  auto w = window();
  activate(*w, "DecAide");
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].title, "Failed to open help file...");
  // The notice names the English guide's file and ends with its full path in the platform's
  // separators.
  EXPECT_TRUE(notices.seen()[0].text.startsWith("Help file : Pellandra_ENG.html\n"));
  EXPECT_TRUE(
      notices.seen()[0].text.endsWith(QDir::toNativeSeparators(shell::guide::path(services, services))));
  for (const char* place : {"BtnSiteWeb", "sLabelFX1"}) {
    notices.clear();
    if (QLatin1String(place) == QLatin1String("BtnSiteWeb"))
      activate(*w, place);
    else
      w->findChild<QLabel*>(place)->linkActivated(services.STR_NM_SITE);
    ASSERT_EQ(notices.seen().size(), 1) << place;
    EXPECT_TRUE(notices.seen()[0].text.contains(services.STR_NM_SITE)) << place;
  }
  // The site's address was still passed to the desktop; it is the last URL recorded.
  EXPECT_EQ(desktop.urls.last(), QUrl(services.STR_NM_SITE));
}

TEST_F(PrincipalTest, RecentPanelShowsTheListAndSelectsItsGame) {
  for (const char* name : {"A.dat", "B.dat"})
    addGame(name);
  EcrireValeurReg("ZRecent0", gamePath("B.dat"));
  auto w = window();
  // The recent panel is checked only after the second section is opened.
  w->sFrameBar1->setCurrentIndex(1);
  ASSERT_NE(w->CpFrame2, nullptr);
  EXPECT_EQ(w->CpFrame2->SpBtnZlbl[0]->toolTip(), "B.dat");
  EXPECT_EQ(w->CpFrame2->SpBtnZlbl[1]->toolTip(), "...");
  // Clicking a slot selects its game in the list, here row 1, and writes ClicLB as a list click
  // would.
  w->CpFrame2->SpBtnZlbl[0]->click();
  EXPECT_EQ(LireValeurReg("ClicLB"), "1");
  EXPECT_EQ(w->lblJeuSelection->text(), "B.dat");
  EXPECT_EQ(w->CpFrame->ListBox1->currentRow(), 1);
  w->CpFrame2->SpBtnZlbl[1]->click(); // an empty slot selects nothing
  EXPECT_EQ(LireValeurReg("ClicLB"), "1");

  // A game created elsewhere shows in the list and the panel at once.
  addGame("New.dat");
  // Both calls are made on the services alone, yet the open window shows the new game in its list
  // and in slot 0 straight away.
  services.CreationListeCarte();
  services.FichRecentsCreationNvFic(gamePath("New.dat"));
  EXPECT_TRUE(w->LBX1.contains("New.dat"));
  EXPECT_EQ(w->CpFrame2->SpBtnZlbl[0]->toolTip(), "New.dat");

  notices.answer(platform::mrYes);
  // With Yes to the question, the stored recent entries are deleted.
  w->CpFrame2->SpBtnRemZero->click();
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].text, "Delete recent list?");
  EXPECT_FALSE(ValeurRegRenseignee("ZRecent0"));
}

TEST_F(PrincipalTest, OpeningASectionOrShowingAgainKeepsTheSelectedGame) {
  for (const char* name : {"A.dat", "B.dat"})
    addGame(name);
  auto w = window();
  w->show();
  // Switching sections, and hiding and showing the window again, must not lose the selection made
  // here.
  clickGame(*w, 1);
  w->sFrameBar1->setCurrentIndex(1);
  w->sFrameBar1->setCurrentIndex(0);
  w->hide();
  w->show();
  EXPECT_EQ(w->lblJeuSelection->text(), "B.dat");
  EXPECT_EQ(w->findChild<QLabel*>("StatusJeu")->text(), "Game : B.dat");
  EXPECT_EQ(w->CpFrame->ListBox1->currentRow(), 1);
}

TEST_F(PrincipalTest, EditionVyqRemovesItsExtrasWithTheirHeadingAndGroup) {
  // The edition code VYQ over the same data folder. Its window is built directly rather than
  // through window(), so notices are not cleared.
  ShellServices vyq("Eng", "VYQ", data.path());
  TfrmMain w(vyq, openers, desktop);
  for (const char* name :
       {"MenuVisualisation", "MenuVisualCartes", "MenuMessEcran", "MenuImprAffiche", "MenuTombola"})
    EXPECT_FALSE(w.findChild<QAction*>(name)->isVisible()) << name;
  EXPECT_FALSE(w.findChild<QGroupBox*>("GrpTombola")->isEnabled());
  EXPECT_TRUE(w.findChild<QGroupBox*>("GrpAutres")->isEnabled());
  // The fixture's ZWK window keeps all of them.
  auto zwk = window();
  EXPECT_TRUE(zwk->findChild<QAction*>("MenuVisualisation")->isVisible());
  EXPECT_TRUE(zwk->findChild<QGroupBox*>("GrpTombola")->isEnabled());
}

TEST_F(PrincipalTest, ScreenFontIsAppliedKeptAndShownAtTheNextStart) {
  // The application's font is shared by every test: put back as it was.
  struct RestoreFont {
    QFont font = QApplication::font();
    ~RestoreFont() { QApplication::setFont(font); }
  } restore;
  auto w = window();
  // The last family in the combo; it is checked below to differ from the current font, so the
  // change can be seen.
  const QString family = w->CbxPoliceEcran->itemText(w->CbxPoliceEcran->count() - 1);
  ASSERT_NE(family, QApplication::font().family());
  w->CbxPoliceEcran->setCurrentIndex(w->CbxPoliceEcran->count() - 1);
  w->SpnTaillePolice->setValue(13);
  QCoreApplication::processEvents(); // the windows take the application's font from a posted event
  EXPECT_EQ(QApplication::font().family(), family);
  EXPECT_EQ(QApplication::font().pointSize(), 13);
  // Widgets already built take the new size too, not only the stored settings.
  EXPECT_EQ(w->findChild<QAbstractButton*>("sButton2")->font().pointSize(), 13);
  EXPECT_EQ(LireValeurReg("PoliceEcran"), family);
  EXPECT_EQ(LireValeurReg("PoliceEcranTaille"), "13");

  QApplication::setFont(restore.font); // a new run starts from the desktop's font
  auto next = window();
  EXPECT_EQ(QApplication::font().family(), family);
  // The new window applies the stored font at construction and shows it in both controls.
  EXPECT_EQ(next->SpnTaillePolice->value(), 13);
  EXPECT_EQ(next->CbxPoliceEcran->currentFont().family(), family);
}

TEST_F(PrincipalTest, EveryCaptionHasItsTextInBothLanguages) {
  for (const QString& langue : {QStringLiteral("Eng"), QStringLiteral("Frc")}) {
    auto w = window(langue);
    // The second section is opened so that its panel's buttons are among those checked.
    w->sFrameBar1->setCurrentIndex(1);
    w->MajCaptionNv();
    EXPECT_TRUE(notices.seen().isEmpty()) << notices.texts().join(" | ").toStdString();
    for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
      // Buttons a QTabBar makes for itself, and unnamed ones, are not the window's captions;
      // picture-only buttons may have no text.
      const bool own = !qobject_cast<QTabBar*>(button->parentWidget()) && !button->objectName().isEmpty();
      if (own && button->icon().isNull()) {
        EXPECT_FALSE(button->text().isEmpty()) << button->objectName().toStdString();
      }
    }
  }
  auto w = window();
  // Tab and window titles are checked in English after the loop.
  EXPECT_EQ(w->sPageControl1->tabText(1), "Create - manage cards");
  EXPECT_EQ(w->windowTitle(), "Pellandra");
}

} // namespace

TEST_F(PrincipalTest, BarCodeOptionAndItsHelp) {
  auto w = window();
  // Each radio button writes its letter both into the services and into the stored settings.
  activate(*w, "RadioCodeBrActifNo");
  EXPECT_EQ(services.Utils_Code_Barre_YN, QStringLiteral("N"));
  EXPECT_EQ(LireValeurReg("RgUtilsCodeBarreYN"), QStringLiteral("N"));
  activate(*w, "RadioCodeBrActifYes");
  EXPECT_EQ(services.Utils_Code_Barre_YN, QStringLiteral("Y"));
  activate(*w, "BtnAideBc");
  ASSERT_EQ(notices.seen().size(), 1);
  // The help text uses CRLF line ends. It has 20 lines, and the third is a rule of 49 and 22
  // dashes.
  const QStringList lines = notices.seen()[0].text.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 20);
  EXPECT_EQ(lines[0], QStringLiteral("If you have a barcode reader "));
  EXPECT_EQ(lines[2], QString(49, '-') + ' ' + QString(22, '-'));
}

// The colour of the home panel's top-left corner, as drawn.
static QColor homePanelColour(TfrmMain& w) {
  w.PnlCentre->setCurrentWidget(w.PnlContOuv);
  // A fixed size gives the grab the same layout every time; the pixel at (3, 3) sits just inside
  // the corner.
  w.resize(1366, 740);
  return w.PnlContOuv->grab().toImage().pixelColor(3, 3);
}

TEST_F(PrincipalTest, StoredThemeIsAppliedAtStartAndAPickedOneEverywhere) {
  // Stored theme numbers count from 1: 3 shows Black, and a pick at combo index 27 stores 28.
  EcrireValeurReg("AppliPresNv", "3");
  auto w = window();
  EXPECT_EQ(homePanelColour(*w), QColor(0xB3, 0xBB, 0xC2));
  EXPECT_EQ(w->CbxSkinsHaut->currentText(), "Black");
  EXPECT_EQ(w->CbxSkinsCentre->currentText(), "Black");
  EXPECT_EQ(w->CbxSkinsHaut->count(), shell::theme::kCount);

  // "Pierre Bleue" picked in the central selector: stored, shown by the other one, and the
  // whole application takes its palette.
  emit w->CbxSkinsCentre->activated(27);
  EXPECT_EQ(LireValeurReg("AppliPresNv"), "28");
  EXPECT_EQ(LireValeurReg("AppliPresNom"), "Pierre Bleue");
  EXPECT_EQ(w->CbxSkinsHaut->currentIndex(), 27);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), shell::theme::palette(28).window);
  EXPECT_EQ(homePanelColour(*w), QColor(0xF0, 0xF0, 0xF0));
  auto* title = w->findChild<QLabel*>("LblTitre1");
  EXPECT_EQ(title->grab().toImage().pixelColor(2, 2), QColor(0, 0, 0xFF)); // the blue title panel

  EXPECT_EQ(w->findChild<QLabel*>("LblSkinsHaut")->text(), "Screen presentation > ");

  // A theme that cannot be applied gives way to the first one.
  w->ChoixTheme(40);
  EXPECT_EQ(LireValeurReg("AppliPresNv"), "1");
  EXPECT_EQ(LireValeurReg("AppliPresNom"), "Agate");
  EXPECT_EQ(LireValeurReg("AppliPres"), "-1");
  EXPECT_EQ(w->CbxSkinsCentre->currentText(), "Agate");
}

TEST_F(PrincipalTest, FirstStartTakesTheDefaultTheme) {
  auto w = window();
  // With no stored theme, the window writes 14 at start-up, a dark theme.
  EXPECT_EQ(LireValeurReg("AppliPresNv"), "14");
  EXPECT_EQ(w->CbxSkinsHaut->currentText(), "Gris Oscuro");
  EXPECT_EQ(homePanelColour(*w), QColor(0x47, 0x47, 0x47));
  EXPECT_TRUE(shell::theme::palette(14).dark);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), shell::theme::palette(14).window);
}

TEST_F(PrincipalTest, IconSetsChangeThePicturesAndTheStoredOneComesBackAtStart) {
  const auto picture = [](TfrmMain& w, const char* button) {
    // Drawn at 32×32 with a device ratio of 2.0, so the images compared always have the same size.
    return w.findChild<QAbstractButton*>(button)->icon().pixmap(QSize(32, 32), 2.0).toImage();
  };
  auto w = window();
  // With nothing stored, the window writes 2 as the icon set at start-up.
  EXPECT_EQ(LireValeurReg("ChoixIconesEcrPpal"), "2");
  const QImage third = picture(*w, "BtnHtNouveau");
  ASSERT_FALSE(third.isNull());
  // The standard layout's buttons, each with a picture of its own.
  const char* standard[] = {"sButton1",   "BtnButton4", "BtnButton5", "BtnButton3", "BtnButton6",
                            "BtnButton7", "BtnButton9", "BtnButton8", "BtnButton1", "BtnButton2"};
  QList<QImage> standardThird;
  for (const char* button : standard) {
    standardThird << picture(*w, button);
    EXPECT_FALSE(standardThird.back().isNull()) << button;
    // indexOf finds the first equal image, so landing on the last index proves that no earlier
    // button shares this picture.
    EXPECT_EQ(standardThird.indexOf(standardThird.back()), standardThird.size() - 1) << button;
  }
  // Title-bar item 1 stores 1 and swaps every standard picture, as well as the icon sizes of some
  // buttons.
  w->sTitleBarItems[1]->click();
  EXPECT_EQ(LireValeurReg("ChoixIconesEcrPpal"), "1");
  const QImage second = picture(*w, "BtnHtNouveau");
  EXPECT_NE(second, third);
  for (std::size_t i = 0; i < std::size(standard); ++i)
    EXPECT_NE(picture(*w, standard[i]), standardThird[qsizetype(i)]) << standard[i];
  // Icon sizes differ by place: 43 and 24 here, and 36 for the first button once item 0 is
  // clicked.
  EXPECT_EQ(w->findChild<QAbstractButton*>("btnBtnRpJouer")->iconSize(), QSize(43, 43));
  EXPECT_EQ(w->findChild<QAbstractButton*>("BtnGrdJouer")->iconSize(), QSize(24, 24));
  w->sTitleBarItems[0]->click();
  EXPECT_NE(picture(*w, "BtnHtNouveau"), second);
  EXPECT_EQ(w->findChild<QAbstractButton*>("btnBtnRpJouer")->iconSize(), QSize(36, 36));

  // Stored by hand before a new window is built; that window must start with the same pictures and
  // sizes as after the click.
  EcrireValeurReg("ChoixIconesEcrPpal", "1");
  auto next = window();
  EXPECT_EQ(picture(*next, "BtnHtNouveau"), second);
  EXPECT_EQ(next->findChild<QAbstractButton*>("btnBtnRpJouer")->iconSize(), QSize(43, 43));
}

TEST_F(PrincipalTest, DisplayCorrectionTakesWholeNumbersFrom1To999) {
  auto w = window();
  // The same rule as CorrectifDpi: whole numbers from 1 to 999 are kept, and anything else becomes
  // 100.
  for (const auto& [typed, value] : {std::pair{"150", 150}, std::pair{"0", 100}, std::pair{"abc", 100}}) {
    w->EdtCorrectifDpi->setText(typed);
    // The button's handler is run directly; it writes the result into the services' DPI_INT.
    w->BtnChangerDpiRectClick();
    EXPECT_EQ(w->services().DPI_INT, value) << typed;
  }
}

TEST_F(PrincipalTest, FitsALaptopScreenWithTheStatusBarInside) {
  auto w = window();
  // Every layout is tried at each of three small sizes.
  for (const QSize size : {QSize(1366, 700), QSize(960, 720), QSize(1024, 680)}) {
    for (auto* layout : {w->RbtBtnsAffStandard, w->RbtBtnsAffMenus, w->RbtnIntermediaire}) {
      layout->click();
      w->resize(size);
      w->show();
      // Pending layout events are run so that sizes are final before they are measured.
      QApplication::processEvents();
      SCOPED_TRACE(layout->objectName().toStdString() + " " + std::to_string(size.width()));
      EXPECT_EQ(w->size(), size);
      EXPECT_LE(w->minimumSizeHint().height(), size.height());
      const QRect status = w->statusBar()->geometry();
      EXPECT_TRUE(w->rect().contains(status)) << status.bottom() << " > " << w->height();
      // Nothing of the central area is pushed under the status bar.
      const QWidget* centre = w->centralWidget();
      // QRect::bottom() is one pixel above the true edge, so a central area ending right at the
      // status bar passes this check.
      EXPECT_LE(centre->geometry().bottom(), status.top());
      EXPECT_LE(centre->minimumSizeHint().height(), centre->height());
    }
  }
}

TEST_F(PrincipalTest, FullCardTestShowsThePopUpWhoseButtonExplainsIt) {
  auto w = window();
  // Collects the visible DesktopAlert windows among all top-level widgets.
  const auto alerts = [] {
    QList<platform::DesktopAlert*> found;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* alert = qobject_cast<platform::DesktopAlert*>(top); alert && alert->isVisible())
        found << alert;
    return found;
  };
  ASSERT_TRUE(alerts().isEmpty());
  // The test button raises one 512×512 alert inside the primary screen's available area, centred
  // to the right of and below its middle.
  w->findChild<QPushButton*>("BtnTestEffetsGrille")->click();
  ASSERT_EQ(alerts().size(), 1);
  platform::DesktopAlert* alert = alerts().first();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(alert->finalGeometry().size(), QSize(512, 512));
  EXPECT_TRUE(screen.contains(alert->finalGeometry()));
  EXPECT_GT(alert->finalGeometry().center().x(), screen.center().x()); // bottom right
  EXPECT_GT(alert->finalGeometry().center().y(), screen.center().y());
  EXPECT_TRUE(notices.seen().isEmpty());
  // Clicking the alert's push button posts its explanation as a notice.
  alert->findChild<QPushButton*>()->click();
  EXPECT_EQ(notices.texts(),
            QStringList{"At Draw time, when a card is full.\nThis Pop-up window will appear...\n"
                        "And a sound will be played. "});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // it frees itself when closed
  EXPECT_TRUE(alerts().isEmpty());
}
