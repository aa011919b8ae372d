/*
 * CreationDossiersDonnees builds the data folder tree under the application data path, writes the
 * sound and presentation starter bases, and stores the cards and results folders in settings. It
 * returns nullopt when it succeeds, and otherwise the message for the folder that failed, with the
 * cause on its last line when one is known. Scoped RefusedFolderCreation and InjectedWriteFailure
 * objects make folder creation or file writes fail with a chosen errno for as long as they live.
 * Each test starts from cleared user settings, so the stored paths are seen only after a call.
 */
#include "shell/DataFolders.h"
#include "shell/FirstRunBases.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/StartupSettings.h"
#include "support/InjectedWriteFailure.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"
#include "texts/Common.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cerrno>

#include <gtest/gtest.h>

class DataFoldersTest : public ::testing::Test {
protected:
  RecordingNotices notices;
  TempFolder appData;
  ShellServices services{"Eng", "ZWK", appData.path()};
  QString root() const { return appData.file("CorvantaPlus2B"); }

  // Clears the user-scope native settings before each test, so that values such as LocaAppCart
  // never carry over from an earlier test.
  void SetUp() override {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Dravik", "instancecartD").clear();
  }
};

TEST_F(DataFoldersTest, FirstStartCreatesEveryFolderAndBothBases) {
  EXPECT_EQ(CreationDossiersDonnees(services, services), std::nullopt);
  // entryList returns names sorted, so this is exactly the twelve folders. The sound base is a
  // single 300-byte record, the size of its layout. It starts with four zero bytes, and each
  // string field is stored as a length byte followed by its text, for example 5 then HELLO at
  // offset 4.
  EXPECT_EQ(QDir(root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            (QStringList{"Adresses", "AffichesBdd", "Cartes", "PresBdd", "PresentationPersBNGE",
                         "PresentationPersE", "PresentationPersImgBNGE", "PresentationPersImgE", "Resultats",
                         "SonsBdd", "TombolaBdd", "TombolaMd"}));
  const QByteArray son = TempFolder::read(root() + "/SonsBdd/BdFichSon.dat");
  ASSERT_EQ(son.size(), 300);
  EXPECT_EQ(son.mid(0, 4), QByteArray(4, '\0'));
  EXPECT_EQ(son.mid(4, 6), QByteArray("\x05HELLO"));
  EXPECT_EQ(son.mid(92, 10), QByteArray("\x09NMFICHIER"));
  const QByteArray pres = TempFolder::read(root() + "/PresBdd/BdFichPres.dat");
  ASSERT_EQ(pres.size(), 144);
  EXPECT_EQ(pres.mid(4, 8), QByteArray("\x07"
                                       "BONJOUR"));
  EXPECT_EQ(pres.mid(35, 7), QByteArray("\x06GDPLUS"));
  EXPECT_EQ(shell::tfichson::layout().size(), 300);
  EXPECT_EQ(shell::tfichpres::layout().size(), 144);

  EXPECT_EQ(LireValeurReg("LocaAppCart"), root() + "/Cartes");
  EXPECT_EQ(LireValeurReg("LocaAppResult"), root() + "/Resultats");
  EXPECT_TRUE(LireSecondOuv());
  EXPECT_TRUE(notices.seen().isEmpty());
}

TEST_F(DataFoldersTest, LaterStartRecreatesOnlyWhatIsMissing) {
  ASSERT_EQ(CreationDossiersDonnees(services, services), std::nullopt);
  ASSERT_TRUE(QDir(root() + "/Resultats").removeRecursively());
  ASSERT_EQ(CreationDossiersDonnees(services, services), std::nullopt);
  EXPECT_TRUE(QDir(root() + "/Resultats").exists());
  // After a second run the base is still 300 bytes, which shows that an existing whole base is not
  // given another starter record.
  EXPECT_EQ(TempFolder::read(root() + "/SonsBdd/BdFichSon.dat").size(), 300); // no second starter
  EXPECT_TRUE(notices.seen().isEmpty());
}

// A file where a folder goes stops the step with the folder's message in the interface
// language, its cause on the last line.
TEST_F(DataFoldersTest, FolderThatCannotBeCreatedStopsWithItsMessage) {
  const struct {
    const char* langue;
    const char* folder;
    const char* message;
  } cases[] = {
      {"Eng", "Cartes", "Unable to create the cards folder\nCause: a file of that name is in the way."},
      {"Frc", "Cartes",
       "Impossible de créer le repertoire des cartes\nCause : un fichier de ce nom occupe la place."},
      {"Eng", "Resultats", "Unable to create the results folder\nCause: a file of that name is in the way."},
  };
  // A file standing where Cartes goes stops the run before Adresses is made. One standing where
  // Resultats goes stops it after Adresses but before TombolaMd. In every case LocaAppCart is left
  // unset.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    TempFolder data;
    const ShellServices language(c.langue, "ZWK", data.path());
    ASSERT_TRUE(QDir().mkpath(data.file("CorvantaPlus2B")));
    data.write(QStringLiteral("CorvantaPlus2B/") + c.folder, "a file where the folder should be");
    EXPECT_EQ(CreationDossiersDonnees(language, language), QString::fromUtf8(c.message));
    EXPECT_EQ(QDir(data.file("CorvantaPlus2B/Adresses")).exists(), QByteArray(c.folder) == "Resultats");
    EXPECT_FALSE(QDir(data.file("CorvantaPlus2B/TombolaMd")).exists());
    EXPECT_FALSE(ValeurRegRenseignee("LocaAppCart"));
  }
}

TEST_F(DataFoldersTest, FreshAccountGetsItsApplicationDataFolderWithItsParents) {
  // A new user whose ~/.local/share does not exist yet.
  const QString share = appData.file("home/.local/share");
  const ShellServices fresh("Eng", "ZWK", share);
  {
    // While folder creation is refused with EROFS, the message gives the read-only cause. Once the
    // guard is gone, the next call creates the missing parent folders along with the tree.
    const RefusedFolderCreation readOnlyDisk(EROFS);
    EXPECT_EQ(CreationDossiersDonnees(fresh, fresh),
              QStringLiteral("Unable to create the cards folder\nCause: the disk is read-only."));
  }
  EXPECT_EQ(CreationDossiersDonnees(fresh, fresh), std::nullopt);
  EXPECT_TRUE(QDir(share + "/CorvantaPlus2B/Cartes").exists());
  EXPECT_TRUE(QFile::exists(share + "/CorvantaPlus2B/SonsBdd/BdFichSon.dat"));
  EXPECT_EQ(LireValeurReg("LocaAppCart"), share + "/CorvantaPlus2B/Cartes");
}

TEST_F(DataFoldersTest, UnknownApplicationDataFolderIsAFailureNotARelativePath) {
  const ShellServices nowhere("Eng", "ZWK", "");
  // An empty application data path gives the bare folder message with no cause line. No folder is
  // created relative to the working directory.
  EXPECT_EQ(CreationDossiersDonnees(nowhere, nowhere), QStringLiteral("Unable to create the cards folder"));
  EXPECT_FALSE(QDir("CorvantaPlus2B").exists());
}

// A first start on a full disk: the bases are not written, the failure is shown with its
// cause, and the next start writes them whole; a base left at the wrong size is written again.
TEST_F(DataFoldersTest, BasesAFullDiskRefusedAreWrittenAtTheNextStart) {
  const QString son = root() + "/SonsBdd/BdFichSon.dat";
  const QString pres = root() + "/PresBdd/BdFichPres.dat";
  {
    // A full disk does not fail the folder step, which still returns nullopt. Each base that could
    // not be written gives its own error notice instead, with the file path and the cause.
    const InjectedWriteFailure full(ENOSPC);
    EXPECT_EQ(CreationDossiersDonnees(services, services), std::nullopt);
  }
  EXPECT_FALSE(QFile::exists(son));
  EXPECT_FALSE(QFile::exists(pres));
  ASSERT_EQ(notices.seen().size(), 2);
  EXPECT_EQ(notices.seen()[0].text,
            services.text(texts::FileCreationFailed) + '\n' + son + "\nCause: the disk is full.");
  EXPECT_EQ(notices.seen()[0].title, services.text(texts::ErrorTitle));
  EXPECT_EQ(notices.seen()[0].icon, platform::NoticeIcon::Error);
  EXPECT_TRUE(notices.seen()[1].text.contains(pres));

  notices.clear();
  ASSERT_EQ(CreationDossiersDonnees(services, services), std::nullopt);
  const QByteArray written = TempFolder::read(son);
  EXPECT_EQ(written.size(), 300);
  EXPECT_EQ(TempFolder::read(pres).size(), 144);

  // Empty, or cut inside a record: written again. A whole base is left alone.
  for (const QByteArray& damaged : {QByteArray(), written.left(120), written + written.left(1)}) {
    appData.write("CorvantaPlus2B/SonsBdd/BdFichSon.dat", damaged);
    ASSERT_EQ(CreationDossiersDonnees(services, services), std::nullopt);
    EXPECT_EQ(TempFolder::read(son), written);
  }
  appData.write("CorvantaPlus2B/SonsBdd/BdFichSon.dat", written + written);
  ASSERT_EQ(CreationDossiersDonnees(services, services), std::nullopt);
  EXPECT_EQ(TempFolder::read(son).size(), 600);
  EXPECT_TRUE(notices.seen().isEmpty());
}
