#include "shell/Initialisations.h"
#include "platform/DataRootLock.h"
#include "platform/FileFailure.h"
#include "platform/RecordJournal.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "support/InjectedWriteFailure.h"
#include "support/LockHolder.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"
#include "texts/Principal.h"

#include <QDir>
#include <QSettings>
#include <QSysInfo>

#include <cerrno>

#include <gtest/gtest.h>

namespace {

class InitialisationsTest : public ::testing::Test {
protected:
  RecordingNotices notices;
  TempFolder appData;
  ShellServices services{"Eng", "ZWK", appData.path()};
  QStringList calls;
  StartupInstallers installers{
      [this](const QString& path) {
        calls << "sample:" + QFileInfo(path).fileName();
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write("sample");
      },
      [this] { calls << "models"; },
  };
  StartupState start() {
    return Initialisations(services, services, services, services, QSize(1600, 1000), installers);
  }
  QString root() const { return appData.file("CorvantaPlus2B"); }

  void SetUp() override {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Dravik", "instancecartD").clear();
    services.CreationListeCarte = [this] { calls << "list"; };
  }
};

} // namespace

TEST_F(InitialisationsTest, FirstStartOnAnEmptyProfile) {
  const StartupState state = start();
  EXPECT_FALSE(state.folderError);
  EXPECT_EQ(calls, (QStringList{"sample:Lotto Game Demonstration.dat", "list", "models"}));
  EXPECT_TRUE(QFile::exists(root() + "/Cartes/Lotto Game Demonstration.dat"));
  for (const auto& [name, value] :
       std::initializer_list<std::pair<const char*, const char*>>{{"ClicLB", "0"},
                                                                  {"SecondOuv", "Oui"},

                                                                  {"CREA_DMO_LT_YN2", "Y"},
                                                                  {"FrmTirW", "1600"},
                                                                  {"FrmTirH", "975"},
                                                                  {"Pnl3W", "960"},
                                                                  {"StrRegAnimCPEcran", "Y"},
                                                                  {"StrRegAnimCPLcSon", "N"},
                                                                  {"PrCol", "1"},
                                                                  {"ChoixIconesEcrPpal", "2"}})
    EXPECT_EQ(LireValeurReg(name), QString(value)) << name;
  EXPECT_FALSE(ValeurRegRenseignee("RgUtilsCodeBarreYN"));
  EXPECT_EQ(services.Utils_Code_Barre_YN, QStringLiteral("Y"));
  EXPECT_FALSE(state.recupBtnVisible);
  EXPECT_FALSE(state.editionHidesExtras);
  EXPECT_TRUE(notices.seen().isEmpty());
}

TEST_F(InitialisationsTest, LaterStartRestoresAFolderButNeverOverwritesTheSampleGame) {
  start();
  ASSERT_TRUE(QDir(root() + "/TombolaMd").removeRecursively());
  appData.write("CorvantaPlus2B/Cartes/Lotto Game Demonstration.dat", "played with");
  SupprimerValeurReg("CREA_DMO_LT_YN2");
  EcrireValeurReg("FrmTirW", "1200");
  calls.clear();
  start();
  EXPECT_TRUE(QDir(root() + "/TombolaMd").exists());
  EXPECT_EQ(TempFolder::read(root() + "/Cartes/Lotto Game Demonstration.dat"), QByteArray("played with"));
  EXPECT_EQ(calls, (QStringList{"list", "models"}));
  EXPECT_EQ(LireValeurReg("FrmTirW"), QStringLiteral("1200")); // first-run sizes only once
}

// A start after a kill: the whole copy a killed replacement left goes, and a change cut
// short is undone, with one notice in the interface language naming the file.
TEST_F(InitialisationsTest, StartClearsWhatKilledWritesLeft) {
  start();
  const QString game = root() + "/Cartes/Lotto Game Demonstration.dat";
  const QByteArray old = TempFolder::read(game);
  ASSERT_TRUE(platform::journal::write(game, old.size(), 12,
                                       {{0, old, QByteArray("half-changed").left(old.size())}}, nullptr));
  appData.write("CorvantaPlus2B/Cartes/Lotto Game Demonstration.dat", "half-changed" + old.mid(12));
  appData.write("CorvantaPlus2B/Cartes/Lotto Game Demonstration.dat.pellandra~rrncvd", "a whole copy");
  notices.clear();
  const DataRootStart opened = openDataRoot(services, services);
  EXPECT_FALSE(opened.refused);
  EXPECT_EQ(TempFolder::read(game), old);
  EXPECT_EQ(QDir(root() + "/Cartes").entryList(QDir::Files), QStringList{"Lotto Game Demonstration.dat"});
  ASSERT_EQ(notices.texts().size(), 1);
  EXPECT_EQ(notices.texts().front(),
            QStringLiteral("The program stopped while Lotto Game Demonstration.dat was "
                           "being changed: that change has been undone, and the file is "
                           "as it was before it."));
}

// A second copy started while the first has a change under way (its journal beside the
// game) says so, naming the folder and who holds it, and leaves the change alone; once the
// first copy has died, the next start undoes it.
TEST_F(InitialisationsTest, AStartWhileAnotherCopyHoldsTheDataChangesNothing) {
  start();
  const QString game = root() + "/Cartes/Lotto Game Demonstration.dat";
  const QByteArray old = TempFolder::read(game);
  LockHolder first(root());
  ASSERT_EQ(first.answer(), "held");
  ASSERT_TRUE(platform::journal::write(game, old.size(), old.size(), {{0, old.left(4), QByteArray("HALF")}},
                                       nullptr));
  const QByteArray halfChanged = "HALF" + old.mid(4);
  appData.write("CorvantaPlus2B/Cartes/Lotto Game Demonstration.dat", halfChanged);
  const QByteArray journal = TempFolder::read(platform::journal::pathOf(game));
  notices.clear();

  EXPECT_TRUE(openDataRoot(services, services).refused);
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen().front().title, services.text(texts::ProgramAlreadyOpenTitle));
  EXPECT_EQ(notices.seen().front().text,
            services.text(texts::ProgramAlreadyOpenOnData).arg(QDir::toNativeSeparators(root())) + u'\n' +
                services.text(texts::ProgramAlreadyOpenHolder)
                    .arg("pellandra_lock_holder", QString::number(first.pid()), QSysInfo::machineHostName()));
  EXPECT_EQ(TempFolder::read(game), halfChanged);
  EXPECT_EQ(TempFolder::read(platform::journal::pathOf(game)), journal);

  first.kill();
  notices.clear();
  const DataRootStart opened = openDataRoot(services, services);
  EXPECT_FALSE(opened.refused);
  EXPECT_EQ(TempFolder::read(game), old);
  EXPECT_EQ(notices.seen().size(), 1);
}

// A data folder that cannot be written, with the lock a dead copy left there: the start
// says the folder cannot be written, naming it, and goes on as before.
TEST_F(InitialisationsTest, AStartOnAFolderThatCannotBeWrittenSaysSo) {
  start();
  {
    LockHolder killed(root());
    ASSERT_EQ(killed.answer(), "held");
    killed.kill();
  }
  notices.clear();
  InjectedWriteFailure readOnly(EROFS);
  EXPECT_FALSE(openDataRoot(services, services).refused);
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen().front().title, services.text(texts::DataFolderNotWritableTitle));
  EXPECT_EQ(notices.seen().front().text,
            services.text(texts::DataFolderNotWritable).arg(QDir::toNativeSeparators(root())));
}

// A folder at the lock's path: an empty one gives way to the lock and the start goes on as
// ever; one holding files cannot be replaced, so the start says so, naming the lock file
// and why, and ends before clearing anything.
TEST_F(InitialisationsTest, AStartTakesTheLockWhateverStandsAtItsPathOrSaysWhyItCannot) {
  start();
  const QString lockFile = platform::DataRootLock::pathIn(root());
  const QString killed = "CorvantaPlus2B/Cartes/Lotto Game Demonstration.dat.pellandra~rrncvd";
  ASSERT_TRUE(QDir().mkpath(lockFile));
  appData.write(killed, "a whole copy");
  notices.clear();
  {
    const DataRootStart opened = openDataRoot(services, services);
    EXPECT_FALSE(opened.refused);
    EXPECT_TRUE(notices.seen().isEmpty());
    EXPECT_FALSE(QFile::exists(appData.file(killed)));
  }

  ASSERT_TRUE(QDir().mkpath(lockFile + "/kept"));
  appData.write(killed, "a whole copy");
  EXPECT_TRUE(openDataRoot(services, services).refused);
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen().front().title, services.text(texts::DataRootLockUnusableTitle));
  EXPECT_EQ(notices.seen().front().text,
            services.text(texts::DataRootLockUnusable).arg(QDir::toNativeSeparators(lockFile)) + u'\n' +
                platform::causeLine({EISDIR, QFileDevice::OpenError, {}, false}, true));
  EXPECT_TRUE(QFile::exists(appData.file(killed)));
}

// Where the folder takes no lock, a lock another computer left is refused, saying which
// file to remove once the program is closed there.
TEST_F(InitialisationsTest, AStartRefusedByAnotherComputersLockSaysHowToRecover) {
  start();
  RefusedFileLocks noLocks(ENOLCK);
  const QString lockFile = platform::DataRootLock::pathIn(root());
  appData.write("CorvantaPlus2B/.pellandra~lock", "4242\npellandra\nother-pc\n");
  notices.clear();
  EXPECT_TRUE(openDataRoot(services, services).refused);
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen().front().text,
            services.text(texts::ProgramAlreadyOpenOnData).arg(QDir::toNativeSeparators(root())) + u'\n' +
                services.text(texts::ProgramAlreadyOpenHolder).arg("pellandra", "4242", "other-pc") + u'\n' +
                services.text(texts::ProgramAlreadyOpenElsewhereRecovery)
                    .arg("other-pc", QDir::toNativeSeparators(lockFile)));
}

// While the program runs, a lock file removed under it is taken again without a word;
// when a copy on another computer opened the data meanwhile, the organiser is told which.
TEST_F(InitialisationsTest, ARunningCopyTakesItsLockFileAgainOrSaysWhoOpenedTheDataMeanwhile) {
  start();
  const DataRootStart opened = openDataRoot(services, services);
  ASSERT_FALSE(opened.refused);
  ASSERT_TRUE(opened.lockCheck && opened.lockCheck->isActive());
  const QString lockFile = platform::DataRootLock::pathIn(root());
  ASSERT_TRUE(QFile::remove(lockFile));
  notices.clear();
  EXPECT_TRUE(checkDataRootLock(services, *opened.lock, root()));
  EXPECT_TRUE(QFile::exists(lockFile));
  EXPECT_TRUE(notices.seen().isEmpty());

  ASSERT_TRUE(QFile::remove(lockFile));
  const OtherComputersLock other(lockFile, "4242\npellandra\nother-pc\n");
  ASSERT_TRUE(other.locked());
  EXPECT_FALSE(checkDataRootLock(services, *opened.lock, root()));
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen().front().text,
            services.text(texts::DataRootTakenMeanwhile).arg(QDir::toNativeSeparators(root())) + u'\n' +
                services.text(texts::ProgramAlreadyOpenHolder).arg("pellandra", "4242", "other-pc"));
}

TEST_F(InitialisationsTest, FolderFailureStopsTheSequenceAndEarlierProductShowsTakeover) {
  ASSERT_TRUE(QDir().mkpath(appData.file("Corvanta2")));
  ASSERT_TRUE(QDir().mkpath(root()));
  appData.write("CorvantaPlus2B/Cartes", "a file, not a folder");
  const StartupState state = start();
  EXPECT_EQ(state.folderError,
            QStringLiteral("Unable to create the cards folder\nCause: a file of that name is in the way."));
  EXPECT_TRUE(state.recupBtnVisible);
  EXPECT_TRUE(calls.isEmpty());
  EXPECT_FALSE(ValeurRegRenseignee("ClicLB"));
}
