// One copy of the program per data root: a living copy is refused and named, however long
// it has held the data; a copy that died never locks the data out, whatever its lock file
// says and wherever it ran.
#include "platform/DataRootLock.h"
#include "support/InjectedWriteFailure.h"
#include "support/LockHolder.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <functional>
#include <optional>

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

using Outcome = platform::DataRootLock::Outcome;

namespace {

class DataRootLockTest : public ::testing::Test {
protected:
  TempFolder folder;
  const QString root = folder.file("CorvantaPlus2B");
  const QString lockFile = platform::DataRootLock::pathIn(root);

  // The lock file dated an hour back, as a copy open since then leaves it.
  void makeLockOld() const {
    QFile file(lockFile);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
  }
};

} // namespace

TEST_F(DataRootLockTest, ALivingCopyIsRefusedAndNamedHoweverLongItHasHeldTheData) {
  LockHolder first(root);
  ASSERT_EQ(first.answer(), "held");
  makeLockOld();
  const QByteArray text = TempFolder::read(lockFile);

  platform::DataRootLock second(root);
  EXPECT_EQ(second.acquire(), Outcome::Elsewhere);
  ASSERT_TRUE(second.holder());
  EXPECT_EQ(second.holder()->pid, first.pid());
  EXPECT_EQ(second.holder()->program, QStringLiteral("pellandra_lock_holder"));
  EXPECT_EQ(second.holder()->computer, QSysInfo::machineHostName());
  EXPECT_EQ(TempFolder::read(lockFile), text);

  first.stop();
  platform::DataRootLock third(root);
  ASSERT_EQ(third.acquire(), Outcome::Held);
  LockHolder fourth(root);
  EXPECT_EQ(fourth.answer(), "elsewhere");
}

// A copy killed leaves its lock file; what it says then does not matter: the computer's
// name changed (a home folder moved, shared between two computers), another machine's id,
// damage.
TEST_F(DataRootLockTest, ACopyThatDiedNeverLocksTheDataOut) {
  const QByteArray host = QSysInfo::machineHostName().toUtf8();
  const struct {
    const char* name;
    std::function<QByteArray(const QByteArray&)> rewrite;
  } cases[] = {
      {"as it left it", [](const QByteArray& text) { return text; }},
      {"another computer",
       [&](const QByteArray& text) { return QByteArray(text).replace(host, "other-pc"); }},
      {"another machine's id",
       [](const QByteArray& text) {
         return text.split('\n').first() + "\npellandra\nother-pc\n5d1e4a09b1c0\n7f1c2d3e4b5a\n";
       }},
      {"damaged", [](const QByteArray&) { return QByteArray("\xff\x00 junk\n\n\n", 10); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LockHolder killed(root);
    ASSERT_EQ(killed.answer(), "held");
    killed.kill();
    folder.write(QDir(folder.path()).relativeFilePath(lockFile), c.rewrite(TempFolder::read(lockFile)));
    platform::DataRootLock next(root);
    EXPECT_EQ(next.acquire(), Outcome::Held);
  }
}

// Where the folder's file system takes no lock, a QLockFile stands in: a lock is never
// taken over for its age, whether a copy on another computer (whose own locks this one
// cannot see) or one here holds it; one a copy killed here left is taken over.
TEST_F(DataRootLockTest, WhereTheFolderTakesNoLockNoLockIsTakenOverForItsAge) {
  RefusedFileLocks noLocks(ENOLCK);
  ASSERT_TRUE(QDir().mkpath(root));
  folder.write(QDir(folder.path()).relativeFilePath(lockFile), "4242\npellandra\nother-pc\n");
  makeLockOld();
  {
    platform::DataRootLock second(root);
    EXPECT_EQ(second.acquire(), Outcome::Elsewhere);
    ASSERT_TRUE(second.holder());
    EXPECT_EQ(second.holder()->computer, QStringLiteral("other-pc"));
    EXPECT_TRUE(second.holder()->unconfirmed);
  }
  ASSERT_TRUE(QFile::remove(lockFile));

  LockHolder first(root, {"--no-file-locks"});
  ASSERT_EQ(first.answer(), "held");
  makeLockOld();
  platform::DataRootLock second(root);
  EXPECT_EQ(second.acquire(), Outcome::Elsewhere);
  ASSERT_TRUE(second.holder());
  EXPECT_EQ(second.holder()->pid, first.pid());
  EXPECT_FALSE(second.holder()->unconfirmed);

  first.kill();
  platform::DataRootLock third(root);
  EXPECT_EQ(third.acquire(), Outcome::Held);
}

// There, a lock file that is not a whole record (what a power cut leaves) is held by no
// copy.
TEST_F(DataRootLockTest, WhereTheFolderTakesNoLockALockFileThatIsNoWholeRecordIsStale) {
  RefusedFileLocks noLocks(ENOLCK);
  ASSERT_TRUE(QDir().mkpath(root));
  const struct {
    const char* name;
    QByteArray text;
  } cases[] = {
      {"empty", ""},
      {"zeros", QByteArray(64, '\0')},
      {"junk", QByteArray("\xff\x00 junk\n\n\n", 10)},
      {"cut short", "4242\npellandra\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    folder.write(QDir(folder.path()).relativeFilePath(lockFile), c.text);
    makeLockOld();
    platform::DataRootLock next(root);
    EXPECT_EQ(next.acquire(), Outcome::Held);
  }
}

// Whatever stands at the lock's path is replaced by a new lock file when no living copy
// holds it: a folder, a read-only file of another user (a copy once run as root, say). Where
// it cannot be replaced (a folder holding files), the copy says so and does not run.
TEST_F(DataRootLockTest, WhateverStandsAtTheLockPathGivesWayUnlessItCannot) {
  // The copy runs as another user than the file's owner; a user other than root meets the
  // read-only file as such.
  const std::optional<uid_t> nobody = ::geteuid() == 0 ? std::optional<uid_t>(65534) : std::nullopt;
  ASSERT_TRUE(QDir().mkpath(root));
  const auto everyone = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
  ASSERT_TRUE(QFile::setPermissions(folder.path(), everyone));
  ASSERT_TRUE(QFile::setPermissions(root, everyone));
  const struct {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"an empty folder", [&] { ASSERT_TRUE(QDir().mkpath(lockFile)); }},
      {"a read-only file of another user",
       [&] {
         folder.write(QDir(folder.path()).relativeFilePath(lockFile), "4242\npellandra\nother-pc\n");
         ASSERT_TRUE(QFile::setPermissions(lockFile, QFileDevice::ReadOwner | QFileDevice::ReadOther));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    LockHolder copy(root, {}, nobody);
    ASSERT_EQ(copy.answer(), "held");
    EXPECT_TRUE(QFileInfo(lockFile).isFile());
    platform::DataRootLock second(root);
    EXPECT_EQ(second.acquire(), Outcome::Elsewhere);
    ASSERT_TRUE(second.holder());
    EXPECT_EQ(second.holder()->pid, copy.pid());
    copy.stop();
    EXPECT_FALSE(QFileInfo::exists(lockFile));
  }

  ASSERT_TRUE(QDir().mkpath(lockFile));
  folder.write(QDir(folder.path()).relativeFilePath(lockFile + "/notes.txt"), "the user's");
  platform::DataRootLock blocked(root);
  EXPECT_EQ(blocked.acquire(), Outcome::Blocked);
  EXPECT_EQ(blocked.blockage().systemError, EISDIR);
  EXPECT_EQ(TempFolder::read(lockFile + "/notes.txt"), "the user's");
  EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{".pellandra~lock"});
}

// A copy whose lock file is removed under it (a user tidying the folder) still keeps a
// second copy out; once a new lock file stands there, the first copy, closed, leaves it.
TEST_F(DataRootLockTest, ALockFileRemovedUnderACopyNeitherLetsASecondInNorIsRemovedByIt) {
  LockHolder first(root);
  ASSERT_EQ(first.answer(), "held");
  ASSERT_TRUE(QFile::remove(lockFile));
  {
    platform::DataRootLock second(root);
    EXPECT_EQ(second.acquire(), Outcome::Elsewhere);
  }
  EXPECT_FALSE(QFileInfo::exists(lockFile));

  folder.write(QDir(folder.path()).relativeFilePath(lockFile), "4242\npellandra\nother-pc\n");
  first.stop();
  EXPECT_EQ(TempFolder::read(lockFile), "4242\npellandra\nother-pc\n");
}

// A program the copy started (a help browser) outlives it: it holds no lock once the copy
// is killed.
TEST_F(DataRootLockTest, AProgramTheCopyStartedHoldsNoLockOnceTheCopyIsKilled) {
  LockHolder copy(root, {"--start-child"});
  ASSERT_EQ(copy.answer(), "held");
  const qint64 child = copy.nextLine().toLongLong();
  ASSERT_GT(child, 0);
  copy.kill();
  platform::DataRootLock next(root);
  const Outcome outcome = next.acquire();
  ::kill(pid_t(child), SIGKILL);
  EXPECT_EQ(outcome, Outcome::Held);
}

// A root that cannot be written is told as such, whatever lock a dead copy left there; a
// living copy holding it is still refused.
TEST_F(DataRootLockTest, ARootThatCannotBeWrittenIsNotTakenForAnotherCopy) {
  InjectedWriteFailure readOnly(EROFS);
  EXPECT_EQ(platform::DataRootLock(root).acquire(), Outcome::Unwritable);

  LockHolder living(root);
  ASSERT_EQ(living.answer(), "held");
  EXPECT_EQ(platform::DataRootLock(root).acquire(), Outcome::Elsewhere);

  living.kill();
  EXPECT_EQ(platform::DataRootLock(root).acquire(), Outcome::Unwritable);
}

// A lock file removed under a running copy is taken again; one that a copy on another
// computer took meanwhile is that copy's: it is named, and stays when this one ends.
TEST_F(DataRootLockTest, ACopyTakesItsRemovedLockFileAgainUnlessAnotherTookIt) {
  {
    platform::DataRootLock first(root);
    ASSERT_EQ(first.acquire(), Outcome::Held);
    ASSERT_TRUE(QFile::remove(lockFile));
    EXPECT_EQ(first.retake(), Outcome::Held);
    EXPECT_TRUE(
        TempFolder::read(lockFile).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    EXPECT_FALSE(OtherComputersLock(lockFile).locked());

    ASSERT_TRUE(QFile::remove(lockFile));
    OtherComputersLock other(lockFile, "4242\npellandra\nother-pc\n");
    ASSERT_TRUE(other.locked());
    EXPECT_EQ(first.retake(), Outcome::Elsewhere);
    ASSERT_TRUE(first.holder());
    EXPECT_EQ(first.holder()->computer, QStringLiteral("other-pc"));
  }
  EXPECT_EQ(TempFolder::read(lockFile), "4242\npellandra\nother-pc\n");
}
