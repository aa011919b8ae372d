/*
 * Runs the Qt windows around copying, export, backup and takeover in a real QApplication: a copy
 * whose progress window is cancelled and then finished, the single-game export window, the backup
 * window with an injected folder chooser, and the takeover window fed with injected conversions.
 * Each window test builds ShellServices over a temporary home, and the windows read and write
 * stored values such as ClicLB, LocaAppCart and Loca_DossSauvegarde.
 */
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/windows/ExImp.h"
#include "shell/windows/ExImpZip.h"
#include "shell/windows/FrmRecupTir.h"
#include "shell/windows/copyprg.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"
#include "texts/AAFichReprise.h"
#include "texts/ExImp.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Presses Cancel of the copy's progress window as soon as it shows.
void cancelWhenUnderWay() {
  // A zero-delay single shot runs on the next event-loop pass; if no visible TFileProg is among
  // the top-level widgets yet, the function schedules itself again, polling until the progress
  // window shows, then presses its Button1.
  QTimer::singleShot(0, [] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* progress = qobject_cast<TFileProg*>(widget); progress && progress->isVisible()) {
        progress->Button1->click();
        return;
      }
    cancelWhenUnderWay();
  });
}

} // namespace

TEST(FileProgTest, CopiesWithItsGaugeAndCancelKeepsTheOlderFile) {
  TempFolder folder;
  // A 1 MiB source (64 × 16384 bytes) copied over an existing destination.
  const QString source = folder.write("big.dat", QByteArray(64 * 16384, 'n'));
  const QString destination = folder.write("old.dat", "older");
  TFileCopy copy;
  copy.FileSource = source;
  copy.FileDestination = destination;
  cancelWhenUnderWay();
  // Cancelled, the copy leaves the destination's older content and no third file in the folder.
  EXPECT_EQ(copy.CopyFile().outcome, shell::CopyResult::Cancelled);
  EXPECT_EQ(TempFolder::read(destination), "older");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);

  // The same TFileCopy, called again with no cancel pending, copies the whole source.
  EXPECT_EQ(copy.CopyFile().outcome, shell::CopyResult::Copied);
  EXPECT_EQ(TempFolder::read(destination), TempFolder::read(source));
}

TEST(ExImpWindowsTest, SingleGameWindowSelectsTheCurrentGameAndRelistsOnClose) {
  clearSettings();
  RecordingNotices notices;
  TempFolder home;
  ShellServices services("Eng", "ZWK", home.path());
  QDir().mkpath(services.gamesFolder());
  for (const char* name : {"a.dat", "b.dat", "c.dat"})
    QFile(services.gamesFolder() + name).open(QIODevice::WriteOnly);
  EcrireValeurReg("LocaAppCart", services.fullPath(services.STR_CHEM_CART));
  int relisted = 0;
  // Counts each relisting; each of the four windows closes with reject, giving 4.
  services.CreationListeCarte = [&relisted] { ++relisted; };

  // ClicLB holds the index to select: "2" and "0" pick that game, an empty value gives 0, and "7",
  // past the three games, leaves none selected (-1).
  const struct {
    const char* clicLB;
    int selected;
  } cases[] = {{"2", 2}, {"0", 0}, {"", 0}, {"7", -1}};
  for (const auto& c : cases) {
    EcrireValeurReg("ClicLB", c.clicLB);
    TfrmExpVx window(services, [](const QString&) { return QStringLiteral("A"); });
    window.Label2->setText("left over");
    window.show();
    EXPECT_EQ(window.ComboBox1->currentIndex(), c.selected) << c.clicLB;
    EXPECT_TRUE(window.Label2->text().isEmpty());
    EXPECT_EQ(window.windowTitle(), services.text(texts::BackupWindowTitle));
    // Typing a letter must not move the selection away from the stored index.
    QTest::keyClick(window.ComboBox1, Qt::Key_A);
    EXPECT_EQ(window.ComboBox1->currentIndex(), c.selected) << "a typed letter chose a game";
    window.reject();
  }
  EXPECT_EQ(relisted, 4);
}

TEST(ExImpWindowsTest, BackupWindowKeepsTheChosenFolder) {
  clearSettings();
  RecordingNotices notices;
  TempFolder home;
  ShellServices services("Frc", "ZWK", home.path());
  TfrmExp window(services);
  // The injected chooser returns home without a dialog, and the pick is stored under
  // Loca_DossSauvegarde.
  window.chooseFolder = [&home](const QString&) { return home.path(); };
  window.BtnParcourirSvgClick();
  EXPECT_EQ(LireValeurReg("Loca_DossSauvegarde"), home.path());
  EXPECT_TRUE(notices.seen().isEmpty());

  // An empty pick shows one French notice and keeps the stored folder, which the new window below
  // reads back.
  window.chooseFolder = [](const QString&) { return QString(); };
  window.BtnParcourirSvgClick();
  EXPECT_EQ(notices.texts(), QStringList{"Pas de répertoire en sélection ..."});

  TfrmExp again(services);
  again.show();
  EXPECT_EQ(again.LblCheminSauvgFrm->text(), home.path());
  EXPECT_EQ(again.BtnLanctSauvg->text(), services.text(texts::StartBackupButton));
}

TEST(ExImpWindowsTest, BackupWindowIsTitledInTheInterfaceLanguage) {
  clearSettings();
  TempFolder home;
  const std::pair<const char*, QString> titles[] = {
      {"Eng", "Backup - Restoring a backup."},
      {"Frc", "Sauvegarde - Restauration d'une sauvegarde."},
  };
  for (const auto& [language, title] : titles) {
    ShellServices services(language, "ZWK", home.path());
    TfrmExp window(services);
    window.show();
    EXPECT_EQ(window.windowTitle(), title) << language;
  }
}

TEST(ExImpWindowsTest, TakeoverWindowNamesTheClickedFileAndKeepsItsTextsAfterwards) {
  RecordingNotices notices;
  TempFolder home;
  ShellServices services("Eng", "ZWK", home.path());
  QDir().mkpath(home.file("Corvanta/Cartes"));
  QDir().mkpath(services.gamesFolder());
  home.write("Corvanta/Cartes/Old game.dat", "cards");
  QStringList converted;
  // The same conversion fills both slots of TFrmReprt; it records source and target names, copies
  // the file and reports Failed when QFile::copy fails.
  const shell::takeover::Conversion convert = [&converted](const QString& to, const QString& from,
                                                           platform::FileFailure*) {
    converted.append(QFileInfo(from).fileName() + " > " + QFileInfo(to).fileName());
    return QFile::copy(from, to) ? shell::takeover::Converted::Written : shell::takeover::Converted::Failed;
  };
  TFrmReprt window(services, convert, convert);
  window.show();
  ASSERT_EQ(window.sListView1->topLevelItemCount(), 1);
  // The folder Corvanta/Cartes is listed as one row, its two parts joined by " - ".
  EXPECT_EQ(window.sListView1->topLevelItem(0)->text(0), "Corvanta - Cartes");
  const QRect row = window.sListView1->visualItemRect(window.sListView1->topLevelItem(0));
  QTest::mouseClick(window.sListView1->viewport(), Qt::LeftButton, {}, row.center());
  // Clicking the row fills EdtAncNom with that folder's game, without .dat.
  EXPECT_EQ(window.EdtAncNom->text(), "Old game");
  window.EdtNouvNom->setText("Taken over");
  notices.answer(platform::mrYes);
  window.BtnValiderReprise->click();
  // After the Yes, one conversion turns Old game.dat into Taken over.dat.
  EXPECT_EQ(converted, QStringList{"Old game.dat > Taken over.dat"});
  EXPECT_EQ(window.EdtNouvNom->text(), "Taken over");
  EXPECT_EQ(window.BtnValiderReprise->text(), services.text(texts::TakeoverValidate));
}
