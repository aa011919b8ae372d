// Renaming a game: the checks and messages of each refusal, the cleaned name, and the
// window that stays open until a rename is done.
#include "shell/Renaming.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/windows/FrmRenom.h"
#include "support/EnterWalk.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"
#include "texts/Common.h"
#include "texts/FrmRenom.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using shell::renom::Outcome;

namespace {

// Each test gets a games folder holding three games, and services whose two callbacks count list
// rebuilds and collect the paths passed for the recent list.
class RenamingTest : public ::testing::Test {
protected:
  void SetUp() override {
    clearSettings();
    QDir().mkpath(folder());
    EcrireValeurReg("LocaAppCart", folder());
    // "Gamma.DAT" has an upper-case extension: the window leaves it out of its list, yet the name
    // "gamma" still clashes with it.
    for (const char* game : {"Alpha.dat", "Beta.dat", "Gamma.DAT"})
      touch(QString::fromLatin1(game));
    services.CreationListeCarte = [this] { ++rebuilt; };
    services.FichRecentsRenommage = [this](const QString& path) { recent << path; };
  }
  void TearDown() override { clearSettings(); }
  QString folder() const { return services.gamesFolder(); }
  void touch(const QString& name) {
    QFile file(folder() + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Each file holds its own first name, so after a rename content() shows which file the new
    // name now holds.
    file.write(name.toUtf8());
  }
  bool exists(const QString& name) const { return QFile::exists(folder() + name); }
  QString content(const QString& name) const { return QString::fromUtf8(TempFolder::read(folder() + name)); }

  TempFolder data;
  // gamesFolder() ends in a slash, so the helpers append file names to it directly.
  ShellServices services{"Eng", "ZWK", data.path()};
  RecordingNotices notices;
  int rebuilt = 0;
  QStringList recent;
};

} // namespace

TEST_F(RenamingTest, EachNameIsRenamedOrRefusedWithItsMessage) {
  struct Case {
    QString typed;
    Outcome outcome;
    QString file;    // the game's file afterwards
    QString message; // what the organiser is told ("" nothing)
  };
  const QString used = services.text(texts::GameNameAlreadyUsed) + "\n" +
                       services.text(texts::NoTwoGamesWithSameName) + "\n" +
                       services.text(texts::ChangeEnteredName);
  const Case cases[] = {
      {"Soir: 1/2 *<>|?\"[]\\", Outcome::Renamed, "Soir- 1-2 ---------.dat", ""},
      {"   ", Outcome::Renamed, "   .dat", ""}, // blanks are a name
      {"", Outcome::EmptyName, "Alpha.dat", services.text(texts::EnterGameName)},
      {"Beta", Outcome::NameUsed, "Alpha.dat", used},
      {"BETA", Outcome::NameUsed, "Alpha.dat", used},  // one name whatever the case
      {"gamma", Outcome::NameUsed, "Alpha.dat", used}, // "Gamma.DAT" is that game too
      {"ALPHA", Outcome::NameUsed, "Alpha.dat", used},
      {QString("Nul") + QChar(0), Outcome::UnfitName, "Alpha.dat",
       services.text(texts::FileNameHasControlCharacter)},
      {"two\nlines", Outcome::UnfitName, "Alpha.dat", services.text(texts::FileNameHasControlCharacter)},
      {"tab\t", Outcome::UnfitName, "Alpha.dat", services.text(texts::FileNameHasControlCharacter)},
      {".", Outcome::UnfitName, "Alpha.dat", services.text(texts::FileNameOnlyDots)},
      {"..", Outcome::UnfitName, "Alpha.dat", services.text(texts::FileNameOnlyDots)},
      {"...", Outcome::UnfitName, "Alpha.dat", services.text(texts::FileNameOnlyDots)},
      {QString(300, u'x'), Outcome::Refused, "Alpha.dat",
       services.text(texts::GameNotRenamedKeepsName).arg("Alpha", QString(300, u'x'))},
  };
  // Every case starts from Alpha.dat, because the end of the loop renames any renamed file back.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.left(30).toStdString());
    notices.clear();
    EXPECT_EQ(shell::renom::BtnValidNom(services, folder(), "Alpha", c.typed), c.outcome);
    // The expected file must still hold "Alpha.dat", whether the rename happened or was refused.
    EXPECT_EQ(content(c.file), "Alpha.dat");
    EXPECT_EQ(content("Beta.dat"), "Beta.dat");
    if (c.message.isEmpty()) {
      EXPECT_TRUE(notices.seen().isEmpty());
    } else {
      ASSERT_EQ(notices.seen().size(), 1);
      // The check uses startsWith because a Refused message can carry the system's cause after the
      // text.
      EXPECT_TRUE(notices.seen()[0].text.startsWith(c.message)) << notices.seen()[0].text.toStdString();
      EXPECT_EQ(notices.seen()[0].title, services.text(texts::NoteTitle));
    }
    if (c.outcome == Outcome::Refused) {
      EXPECT_TRUE(notices.seen()[0].text.contains('\n')); // with the system's cause
    }
    // Puts Alpha.dat back after a successful rename, so the next case meets the same three games.
    if (!exists("Alpha.dat")) QFile::rename(folder() + c.file, folder() + "Alpha.dat");
  }
  // Refused names touched nothing: the folder holds the three games and nothing else.
  EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"Alpha.dat", "Beta.dat", "Gamma.DAT"}));
}

TEST_F(RenamingTest, AGameOrFolderThatHasGoneIsSaid) {
  // This message is checked as fixed French text even though the services use English.
  EXPECT_EQ(shell::renom::BtnValidNom(services, folder(), "Missing", "New"), Outcome::OldMissing);
  EXPECT_EQ(notices.texts(), QStringList{QString::fromUtf8("Fichier à renommer inexistant")});
  notices.clear();
  // The folder passed in does not exist, so the check reports the missing games folder rather than
  // the game.
  EXPECT_EQ(shell::renom::BtnValidNom(services, data.file("none/"), "Alpha", "New"), Outcome::NoFolder);
  EXPECT_EQ(notices.texts(), QStringList{services.text(texts::CardsFileMissing) + "\n" +
                                         services.text(texts::RestartOrReinstallProgram)});
  // Neither refusal creates the new name.
  EXPECT_FALSE(exists("New.dat"));
}

// Enter in the new name renames nothing: "Validate" renames, clicked or taking its own Enter.
TEST_F(RenamingTest, EnterActsOnTheFocusedControlOnly) {
  TRenom w(services);
  EXPECT_EQ(enterFaults(w), QStringList());
}

TEST_F(RenamingTest, WindowOffersTheGamesAndStaysOpenUntilARenameIsDone) {
  // With ClicLB at "1", the second game, Beta, is chosen when the window opens.
  EcrireValeurReg("ClicLB", "1");
  TRenom w(services);
  w.show();
  // Alpha and Beta are the only entries; Gamma.DAT is not offered.
  EXPECT_EQ(w.CbxAncienNom->count(), 2); // without "Gamma.DAT"
  EXPECT_EQ(w.CbxAncienNom->itemText(0), "Alpha");
  EXPECT_EQ(w.CbxAncienNom->currentText(), "Beta");
  // The game is chosen already: the keyboard is in the new name's field.
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(QApplication::focusWidget(), w.EdtNouveauNom);
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  // A default QComboBox would jump to "Alpha" on 'a'; this one keeps Beta, so typed keys cannot
  // change the chosen game.
  QCoreApplication::sendEvent(w.CbxAncienNom, &typed);
  EXPECT_EQ(w.CbxAncienNom->currentText(), "Beta");

  w.EdtNouveauNom->setText("Alpha"); // taken
  w.BtnValidNom->click();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(rebuilt, 0);
  // A refused name shows one notice, leaves the window open and does not rebuild the list.
  EXPECT_EQ(notices.seen().size(), 1);

  w.EdtNouveauNom->setText("Zeta:1");
  w.BtnValidNom->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Accepted);
  // ':' becomes '-' here too, and the dialog closes as Accepted only after the file is renamed.
  EXPECT_TRUE(exists("Zeta-1.dat"));
  EXPECT_FALSE(exists("Beta.dat"));
  EXPECT_EQ(rebuilt, 1);
  // The recent list receives the new file's full path.
  EXPECT_EQ(recent, QStringList{folder() + "Zeta-1.dat"});
  EXPECT_EQ(LireValeurReg("ClicLB"), "1"); // only read
}

TEST_F(RenamingTest, ClosingWithoutARenameStillTellsTheMainWindow) {
  TRenom w(services);
  w.show();
  w.EdtNouveauNom->setText("Beta");
  w.reject();
  // Closing still rebuilds the list and passes Beta.dat's path, while Alpha.dat stays in place.
  EXPECT_EQ(rebuilt, 1);
  EXPECT_EQ(recent, QStringList{folder() + "Beta.dat"});
  EXPECT_TRUE(exists("Alpha.dat"));
}

TEST_F(RenamingTest, WithoutAGamesFolderTheWindowOpensEmptyAndValidateSaysSoAgain) {
  QDir(folder()).removeRecursively();
  TRenom w(services);
  w.show();
  EXPECT_EQ(w.CbxAncienNom->count(), 0);
  const QString missing =
      services.text(texts::CardsFileMissing) + "\n" + services.text(texts::RestartOrReinstallProgram);
  // Opening without a games folder shows the notice once and leaves the list empty.
  EXPECT_EQ(notices.texts(), QStringList{missing});
  w.EdtNouveauNom->setText("New");
  w.BtnValidNom->click();
  EXPECT_EQ(notices.texts(), QStringList({missing, missing}));
  // Validate shows the same notice again and does not close the window.
  EXPECT_TRUE(w.isVisible());
}
