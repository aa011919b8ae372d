#include "shell/DataFolders.h"
#include "shell/FirstRunBases.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QSettings>

#include <gtest/gtest.h>

class DataFoldersTest : public ::testing::Test {
protected:
  RecordingNotices notices;
  TempFolder appData;
  ShellServices services{"Eng", "ZWK", appData.path()};
  QString root() const { return appData.file("CorvantaPlus2B"); }

  void SetUp() override {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Dravik", "instancecartD").clear();
  }
};

TEST_F(DataFoldersTest, FirstStartCreatesEveryFolderAndBothBases) {
  EXPECT_EQ(CreationDossiersDonnees(services, services), std::nullopt);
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
  EXPECT_EQ(TempFolder::read(root() + "/SonsBdd/BdFichSon.dat").size(), 300); // no second starter
  EXPECT_TRUE(notices.seen().isEmpty());
}

TEST_F(DataFoldersTest, FolderThatCannotBeCreatedStopsWithItsMessage) {
  ASSERT_TRUE(QDir().mkpath(root()));
  appData.write("CorvantaPlus2B/Resultats", "a file where the folder should be");
  EXPECT_EQ(CreationDossiersDonnees(services, services),
            QStringLiteral("Impossible de créer le repertoire des Resultats"));
  EXPECT_TRUE(QDir(root() + "/Adresses").exists());
  EXPECT_FALSE(QDir(root() + "/TombolaMd").exists());
  EXPECT_FALSE(ValeurRegRenseignee("LocaAppCart"));
}

TEST_F(DataFoldersTest, UnknownApplicationDataFolderIsAFailureNotARelativePath) {
  const ShellServices nowhere("Eng", "ZWK", "");
  EXPECT_EQ(CreationDossiersDonnees(nowhere, nowhere),
            QStringLiteral("Impossible de créer le repertoire des cartes"));
  EXPECT_FALSE(QDir("CorvantaPlus2B").exists());
}
