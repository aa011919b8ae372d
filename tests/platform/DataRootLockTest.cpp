// One copy of the program per data root: a living copy is refused and named, however long
// it has held the data; a copy that died never locks the data out, whatever its lock file
// says and wherever it ran.
#include "platform/DataRootLock.h"
#include "support/InjectedWriteFailure.h"
#include "support/LockHolder.h"
#include "support/TempFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <functional>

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
  }
  ASSERT_TRUE(QFile::remove(lockFile));

  LockHolder first(root, {"--no-file-locks"});
  ASSERT_EQ(first.answer(), "held");
  makeLockOld();
  platform::DataRootLock second(root);
  EXPECT_EQ(second.acquire(), Outcome::Elsewhere);
  ASSERT_TRUE(second.holder());
  EXPECT_EQ(second.holder()->pid, first.pid());

  first.kill();
  platform::DataRootLock third(root);
  EXPECT_EQ(third.acquire(), Outcome::Held);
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
