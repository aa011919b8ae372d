#include "platform/FileFailure.h"
#include "OpenRefusals.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/TemporaryFiles.h"
#include "support/InjectedWriteFailure.h"
#include "support/TempFolder.h"

#include "../games/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <gtest/gtest.h>

namespace {

QStringList entries(const TempFolder& folder) {
  return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct Cause {
  const char* english;
  const char* french;
};
const Cause kDiskFull{"Cause: the disk is full.", "Cause : le disque est plein."};

void expectCause(const platform::FileFailure& failure, const Cause& cause) {
  EXPECT_EQ(platform::causeLine(failure, true), QString::fromUtf8(cause.english));
  EXPECT_EQ(platform::causeLine(failure, false), QString::fromUtf8(cause.french));
}

} // namespace

// Each refusal the system can give ends in its own cause line; the old file stays whole
// and no temporary is left.
TEST(FileFailureTest, FailedReplacementKeepsItsCause) {
  const struct {
    const char* name;
    std::function<bool(const TempFolder&, platform::FileFailure&)> write;
    int systemError;
    Cause cause;
  } cases[] = {
      {"name too long",
       [](const TempFolder& folder, platform::FileFailure& failure) {
         // The name itself fits; its temporary name would not.
         return platform::replaceFile(folder.file(QString(250, u'n')), QByteArrayView("new"), &failure);
       },
       ENAMETOOLONG,
       {"Cause: the name is too long for the disk.", "Cause : le nom est trop long pour le disque."}},
      {"folder in the way",
       [](const TempFolder& folder, platform::FileFailure& failure) {
         QDir().mkpath(folder.file("game.dat"));
         return platform::replaceFile(folder.file("game.dat"), QByteArrayView("new"), &failure);
       },
       EISDIR,
       {"Cause: a folder of that name is in the way.", "Cause : un dossier de ce nom occupe la place."}},
      {"permission refused",
       [](const TempFolder& folder, platform::FileFailure& failure) {
         const InjectedWriteFailure refused(EACCES);
         return platform::replaceFile(folder.file("old.dat"), QByteArrayView("new"), &failure);
       },
       EACCES,
       {"Cause: writing in this folder is not allowed.", "Cause : l'écriture dans ce dossier est refusée."}},
      {"disk full, a small file",
       [](const TempFolder& folder, platform::FileFailure& failure) {
         // Small enough for a write buffer: the failure must still be seen before the rename.
         const FileSizeLimit limit(1000);
         return platform::replaceFile(folder.file("old.dat"), QByteArray(5000, 'x'), &failure);
       },
       EFBIG, kDiskFull},
      {"disk full, a large file",
       [](const TempFolder& folder, platform::FileFailure& failure) {
         const FileSizeLimit limit(100000);
         return platform::replaceFile(folder.file("old.dat"), QByteArray(3000000, 'x'), &failure);
       },
       EFBIG, kDiskFull},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.write("old.dat", "old content");
    platform::FileFailure failure;
    EXPECT_FALSE(c.write(folder, failure));
    EXPECT_EQ(failure.systemError, c.systemError);
    expectCause(failure, c.cause);
    EXPECT_EQ(TempFolder::read(folder.file("old.dat")), QByteArray("old content"));
    EXPECT_EQ(entries(folder).filter(u"old.dat").size(), 1);
    EXPECT_EQ(entries(folder).size(), c.systemError == EISDIR ? 2 : 1)
        << entries(folder).join(u' ').toStdString();
  }
}

// A write to a full device gives ENOSPC and Qt's resource error; either names the cause.
TEST(FileFailureTest, FullDeviceNamesTheFullDisk) {
  QFile full(QStringLiteral("/dev/full"));
  ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  errno = 0;
  EXPECT_EQ(full.write("x", 1), -1);
  platform::FileFailure failure = platform::failureOf(full, errno);
  EXPECT_EQ(failure.systemError, ENOSPC);
  expectCause(failure, kDiskFull);
  failure.systemError = 0;
  expectCause(failure, kDiskFull);
  // A cause the program has no words for shows the system's own.
  EXPECT_EQ(platform::causeLine({0, QFileDevice::WriteError, QStringLiteral("odd")}, true),
            QStringLiteral("Cause: odd"));
}

TEST(FileFailureTest, ForeseenFailuresNeedNoWrite) {
  TempFolder folder;
  EXPECT_FALSE(platform::foreseenWriteFailure(folder.file(QString(238, u'n'))));
  EXPECT_EQ(platform::foreseenWriteFailure(folder.file(QString(239, u'n')))->systemError, ENAMETOOLONG);
  // Two bytes a letter on the disk.
  EXPECT_EQ(platform::foreseenWriteFailure(folder.file(QString(130, u'é')))->systemError, ENAMETOOLONG);
  EXPECT_EQ(platform::foreseenWriteFailure(folder.file("none/game.dat"))->systemError, ENOENT);
  EXPECT_EQ(platform::foreseenWriteFailure(folder.path())->systemError, EISDIR);
  EXPECT_TRUE(entries(folder).isEmpty());
}

// A replacement killed between writing and renaming leaves "name.XXXXXX": no listing shows
// it, and the next replacement of that file removes it.
TEST(FileFailureTest, NextReplacementRemovesATemporaryLeftBehind) {
  TempFolder folder;
  folder.write("game.dat", "old");
  folder.write("game.dat.pellandra~Ab12Cd", "killed write");
  folder.write("game.dat.Ab12Cd", "the organiser's");
  folder.write("other.dat.pellandra~Xy34Zw", "another file's");
  EXPECT_EQ(platform::listFiles(folder.path(), ".dat"), QStringList{"game.dat"});
  ASSERT_TRUE(platform::replaceFile(folder.file("game.dat"), QByteArrayView("new")));
  EXPECT_EQ(entries(folder), (QStringList{"game.dat", "game.dat.Ab12Cd", "other.dat.pellandra~Xy34Zw"}));
  EXPECT_EQ(TempFolder::read(folder.file("game.dat")), QByteArray("new"));
}

// A rename that fails is reported, with the cause, and leaves both files as they were.
TEST(FileFailureTest, AFailedRenameIsReported) {
  TempFolder folder;
  const QString from = folder.write("new.dat", "new");
  ASSERT_TRUE(QDir(folder.path()).mkpath("in the way/inside"));
  platform::FileFailure failure;
  EXPECT_FALSE(platform::renameOver(from, folder.file("in the way"), &failure));
  EXPECT_NE(failure.systemError, 0);
  EXPECT_EQ(TempFolder::read(from), QByteArray("new"));
  EXPECT_TRUE(QFileInfo(folder.file("in the way/inside")).isDir());
}

// A refusal names what refused: the file itself when its folder takes new files (a file
// made immutable), the folder otherwise.
TEST(FileFailureTest, ARefusalNamesTheFileOrItsFolder) {
  TempFolder folder;
  const QString game = folder.write("game.dat", "old");
  const Cause kFile{"Cause: writing this file is not allowed.",
                    "Cause : l'écriture de ce fichier est refusée."};
  const Cause kFolder{"Cause: writing in this folder is not allowed.",
                      "Cause : l'écriture dans ce dossier est refusée."};
  for (int error : {EPERM, EACCES}) {
    expectCause(platform::failureAt(game, error, QFileDevice::RenameError, {}), kFile);
    expectCause(platform::failureAt(folder.file("gone/game.dat"), error, QFileDevice::OpenError, {}),
                kFolder);
  }
  QFile file(game);
  expectCause(platform::failureOf(file, EPERM), kFile);
}

// A temporary the system refuses to create names the system's cause, not what a look at
// the file afterwards finds; a new name is refused by its folder, never by itself.
TEST(FileFailureTest, ARefusedTemporaryNamesTheSystemsCause) {
  TempFolder folder;
  const QString game = folder.write("game.dat", "old");
  const struct {
    int error;
    Cause cause;
  } cases[] = {
      {EROFS, {"Cause: the disk is read-only.", "Cause : le disque est en lecture seule."}},
      {EACCES,
       {"Cause: writing in this folder is not allowed.", "Cause : l'écriture dans ce dossier est refusée."}},
      {ENOSPC, kDiskFull},
      {ENOENT,
       {"Cause: the file or its folder does not exist.", "Cause : le fichier ou son dossier n'existe pas."}},
  };
  for (const auto& refusal : cases) {
    SCOPED_TRACE(refusal.error);
    const RefusedTemporaryOpens refused(refusal.error);
    platform::FileFailure failure;
    EXPECT_FALSE(platform::replaceFile(game, QByteArrayView("new"), &failure));
    EXPECT_EQ(failure.systemError, refusal.error);
    expectCause(failure, refusal.cause);
    EXPECT_EQ(TempFolder::read(game), QByteArray("old"));
    EXPECT_EQ(entries(folder), QStringList{"game.dat"});
  }
}
