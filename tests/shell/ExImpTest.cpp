/*
 * Drives exportGame and importGame over temporary folders: each test writes games into the games
 * folder, calls them with a recording copier, notice recorder and first-letter kind reader, then
 * checks the single notice, its title, the copier's calls and the files on disk. The last test
 * covers CreationListeCarteCbx, which reads the games folder from the settings.
 */
#include "shell/ExImp.h"
#include "shell/DataPaths.h"
#include "shell/FileCopy.h"
#include "shell/InterfaceTexts.h"
#include "shell/SettingsStore.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"
#include "texts/ExImp.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace shell::exchange;

namespace {

// Copies for real and keeps what it was asked.
struct RecordingCopier : shell::FileCopier {
  QStringList calls;
  shell::CopyResult CopyFile(const QString& source, const QString& destination) override {
    // Stores the source's bare name and the cleaned destination, e.g. "Auto.dat >
    // /tmp/x/Auto.dat", so expectations need not match the exact slashes passed in.
    calls.append(QFileInfo(source).fileName() + " > " + QDir::cleanPath(destination));
    return shell::copyFile(source, destination);
  }
};

class ExImpTest : public ::testing::Test {
protected:
  RecordingNotices notices;
  RecordingCopier copier;
  TempFolder home;
  TempFolder outside;
  InterfaceTexts texts{"Eng", "ZWK"};
  DataPaths paths{"ZWK", true, home.path()};
  // The kind is the file's first letter: "A" or "M" games, anything else not.
  GameKindReader kindOf = [](const QString& path) { return QString(TempFolder::read(path).left(1)); };

  void SetUp() override {
    // Cleared first so a games folder stored by another test cannot reach CreationListeCarteCbx.
    clearSettings();
    QDir().mkpath(paths.gamesFolder());
  }
  QString writeGame(const QString& name, const QByteArray& content) {
    QFile file(paths.gamesFolder() + name);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return file.fileName();
  }
};

} // namespace

TEST_F(ExImpTest, ExportChecksInOrderThenCopies) {
  writeGame("Auto.dat", "A game");
  // A first letter that is neither "A" nor "M", so kindOf reports a file that is not a game.
  writeGame("Broken.dat", "Z");
  // The two unreadable cases share their English text; the title tells them apart.
  const struct {
    const char* game;
    QString folder;
    const char* message; // the start of the one message; nullptr: copied
    const char* title;
  } cases[] = {
      {"Auto.dat", " ", "Please select a backup folder", "Information"},
      {"Gone.dat", outside.path(), "Unable to retrieve data from the selected directory.\rPlease restart",
       "Information"},
      {"Broken.dat", outside.path(), "Unable to retrieve data from the selected directory.\rPlease restart",
       "Corrupted data file"},
      {"Auto.dat", outside.file("nowhere"), "The export folder does not exist.", "Information"},
      {"Auto.dat", outside.path(), nullptr, nullptr},
  };
  // Notices are cleared per case, and only the last case reaches the copier, so every refusal
  // comes before any copy. A blank folder " " counts as none chosen, Gone.dat does not exist, and
  // Broken.dat is not a game.
  for (const auto& c : cases) {
    notices.clear();
    EXPECT_EQ(exportGame(texts, paths, kindOf, copier, c.game, c.folder), c.message == nullptr) << c.game;
    if (c.message) {
      ASSERT_EQ(notices.seen().size(), 1) << c.game;
      EXPECT_TRUE(notices.seen()[0].text.startsWith(c.message)) << notices.seen()[0].text.toStdString();
      EXPECT_EQ(notices.seen()[0].title, c.title) << c.game;
    } else {
      EXPECT_TRUE(notices.seen().isEmpty());
    }
  }
  // One call only: the four refusals never reached the copier.
  EXPECT_EQ(copier.calls, QStringList{"Auto.dat > " + outside.file("Auto.dat")});
  EXPECT_EQ(TempFolder::read(outside.file("Auto.dat")), "A game");
}

TEST_F(ExImpTest, AnExistingCopyIsReplacedOnlyAfterYes) {
  writeGame("Auto.dat", "A new");
  outside.write("Auto.dat", "A old");
  // The first overwrite question is answered No, which must leave the old copy.
  notices.answer(platform::mrNo);
  EXPECT_FALSE(exportGame(texts, paths, kindOf, copier, "Auto.dat", outside.path()));
  EXPECT_EQ(TempFolder::read(outside.file("Auto.dat")), "A old");
  notices.answer(platform::mrYes);
  EXPECT_TRUE(exportGame(texts, paths, kindOf, copier, "Auto.dat", outside.path()));
  EXPECT_EQ(TempFolder::read(outside.file("Auto.dat")), "A new");
  ASSERT_EQ(notices.seen().size(), 2); // the two questions, nothing after
  EXPECT_EQ(notices.seen()[1].dialog.text, texts.text(texts::OverwriteBackupFileQuestion));
}

TEST_F(ExImpTest, ImportKeepsTheNameWhateverTheExtension) {
  const QString manual = outside.write("Evening.bak", "M manual");
  // The first letter M makes it a game, and the .bak name survives the copy.
  EXPECT_TRUE(importGame(texts, paths, kindOf, copier, manual));
  EXPECT_EQ(TempFolder::read(paths.gamesFolder() + "Evening.bak"), "M manual");

  const struct {
    QString file;
    const char* message;
  } refusals[] = {
      {"", "Select File to restore"},
      {outside.file("gone.dat"), "The file to import does not exist."},
      {outside.write("short.dat", ""), "This file is not a game file."},
  };
  // An empty path, a missing file and an empty file with no first letter each give one notice and
  // no copy.
  for (const auto& c : refusals) {
    notices.clear();
    EXPECT_FALSE(importGame(texts, paths, kindOf, copier, c.file));
    ASSERT_EQ(notices.seen().size(), 1);
    EXPECT_TRUE(notices.seen()[0].text.startsWith(c.message)) << notices.seen()[0].text.toStdString();
  }
  // Only the accepted import above reached the copier.
  EXPECT_EQ(copier.calls.size(), 1);
}

TEST_F(ExImpTest, ImportOfAGameOntoItselfIsRefusedAfterTheQuestion) {
  const QString game = writeGame("Auto.dat", "A game");
  // In each language the question is answered Yes, then an error follows and the game keeps its
  // content.
  for (const char* langue : {"Eng", "Frc"}) {
    notices.clear();
    notices.answer(platform::mrYes);
    EXPECT_FALSE(importGame(InterfaceTexts(langue, "ZWK"), paths, kindOf, copier, game));
    ASSERT_EQ(notices.seen().size(), 2);
    EXPECT_FALSE(notices.seen()[0].dialog.text.isEmpty()) << langue;
    EXPECT_EQ(notices.seen()[1].kind, RecordingNotices::Kind::Error);
  }
  EXPECT_EQ(TempFolder::read(game), "A game");
}

TEST_F(ExImpTest, TheListHoldsTheDatFilesOfTheStoredGamesFolder) {
  // With no games folder stored, the list holds only two placeholder entries.
  EXPECT_EQ(CreationListeCarteCbx(), (QStringList{"Images indisponibles", "Créez un répertoire ..."}));
  for (const char* name : {"b.dat", "A.dat", "c.DAT", "notes.txt"})
    writeGame(name, "A");
  // Once LocaAppCart names the games folder, only lower-case .dat names come back, so c.DAT and
  // notes.txt are left out.
  EcrireValeurReg("LocaAppCart", paths.fullPath(paths.STR_CHEM_CART));
  EXPECT_EQ(CreationListeCarteCbx(), (QStringList{"A.dat", "b.dat"}));
}
