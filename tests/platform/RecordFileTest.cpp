#include "platform/RecordFile.h"
#include "platform/AtomicFile.h"
#include "support/InjectedWriteFailure.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"
#include "support/WatchedSyncs.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

#include <cerrno>

#include <unistd.h>

#include <gtest/gtest.h>

using platform::Record;
using platform::RecordFile;
using platform::RecordLayout;

namespace {

const RecordLayout& line() {
  static const RecordLayout layout(QStringLiteral("Line"), {{"Text", 7}});
  return layout;
}

Record lineRecord(const QString& text) {
  Record r(line());
  r.setText(0, text);
  return r;
}

class RecordFileTest : public ::testing::Test {
protected:
  TempFolder folder;
  RecordFile file{folder.file("lines.dat"), line()};

  void SetUp() override { ASSERT_TRUE(file.create({lineRecord("zero"), lineRecord("one")})); }
};

} // namespace

TEST_F(RecordFileTest, ReadsWritesAndAppends) {
  EXPECT_EQ(file.count(), 2);
  EXPECT_EQ(file.read(1)->text(0), QStringLiteral("one"));
  ASSERT_TRUE(file.write(0, lineRecord("ZERO")));
  ASSERT_TRUE(file.append(lineRecord("two")));
  const auto all = file.readAll();
  ASSERT_TRUE(all);
  ASSERT_EQ(all->size(), 3u);
  EXPECT_EQ((*all)[0].text(0), QStringLiteral("ZERO"));
  EXPECT_EQ((*all)[2].text(0), QStringLiteral("two"));
  EXPECT_FALSE(file.read(3));
}

// Readers leave a stray partial record out; a change of other records keeps it as it is,
// and only a record appended at its place covers it.
TEST_F(RecordFileTest, TrailingPartialRecordIsIgnoredAndKept) {
  const QByteArray stray("\x03"
                         "abc");
  folder.write("lines.dat", TempFolder::read(file.path()) + stray);
  EXPECT_EQ(file.count(), 2);
  EXPECT_FALSE(file.read(2));
  EXPECT_EQ(file.readAll()->size(), 2u);
  ASSERT_TRUE(file.write(1, lineRecord("ONE")));
  EXPECT_EQ(file.read(1)->text(0), QStringLiteral("ONE"));
  EXPECT_TRUE(TempFolder::read(file.path()).endsWith(stray));
  EXPECT_EQ(TempFolder::read(file.path()).size(), 2 * line().size() + stray.size());
  ASSERT_TRUE(file.append(lineRecord("two")));
  EXPECT_EQ(TempFolder::read(file.path()).size(), 3 * line().size());
  EXPECT_EQ(file.read(2)->text(0), QStringLiteral("two"));
}

// The records change where they lie: a second name of the file (a hard link) sees the
// change, which a rewrite under a new file would not give it. No journal stays.
TEST_F(RecordFileTest, ChangesAreWrittenInPlace) {
  const QString link = folder.file("link.dat");
  ASSERT_EQ(::link(QFile::encodeName(file.path()).constData(), QFile::encodeName(link).constData()), 0);
  ASSERT_TRUE(file.commit({{0, lineRecord("ZERO")}, {2, lineRecord("two")}}));
  EXPECT_EQ(TempFolder::read(link), TempFolder::read(file.path()));
  EXPECT_EQ(RecordFile(link, line()).read(2)->text(0), QStringLiteral("two"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"lines.dat", "link.dat"}));
}

// A full disk or a refusal stops the change before anything is written: the file is the
// old one and no journal is left.
TEST_F(RecordFileTest, RefusedWriteChangesNothing) {
  const QByteArray before = TempFolder::read(file.path());
  for (int error : {ENOSPC, EACCES}) {
    InjectedWriteFailure refusal(error);
    platform::FileFailure failure;
    EXPECT_FALSE(file.commit({{1, lineRecord("ONE")}, {2, lineRecord("two")}}, &failure));
    EXPECT_EQ(failure.systemError, error);
  }
  EXPECT_EQ(TempFolder::read(file.path()), before);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"lines.dat"});
}

// A write that fails part-way through a record is undone at once: the file is the old one,
// with no journal left, and the cause is told.
TEST_F(RecordFileTest, AWriteFailingMidRecordIsUndoneAtOnce) {
  const QByteArray before = TempFolder::read(file.path());
  for (const qint64 tearAt : {qint64(0), qint64(3), qint64(line().size() + 2)}) {
    TornWrites tear(tearAt);
    platform::FileFailure failure;
    EXPECT_FALSE(
        file.commit({{0, lineRecord("ZERO")}, {1, lineRecord("ONE")}, {2, lineRecord("two")}}, &failure));
    EXPECT_EQ(failure.systemError, EIO);
    EXPECT_EQ(TempFolder::read(file.path()), before) << tearAt;
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"lines.dat"});
  }
}

// A change is done once its journal is gone; a journal that cannot be removed is emptied
// (and never played back); one that can be neither undoes the change, which fails.
TEST_F(RecordFileTest, AChangeIsDoneOnlyOnceItsJournalIsGoneOrEmptied) {
  RecordingNotices notices;
  const QString journal = file.path() + ".pellandra~journal";
  {
    RefusedJournalEnd cannotRemove(platform::JournalEnd::Remove, EACCES);
    ASSERT_TRUE(file.write(1, lineRecord("ONE")));
    EXPECT_EQ(QFileInfo(journal).size(), 0);
  }
  EXPECT_EQ(file.read(1)->text(0), QStringLiteral("ONE"));
  EXPECT_FALSE(QFile::exists(journal));

  const QByteArray before = TempFolder::read(file.path());
  RefusedJournalEnd cannotRemove(platform::JournalEnd::Remove, EACCES);
  RefusedJournalEnd cannotEmpty(platform::JournalEnd::Empty, EROFS);
  platform::FileFailure failure;
  EXPECT_FALSE(file.write(0, lineRecord("ZERO"), &failure));
  EXPECT_EQ(failure.systemError, EROFS);
  EXPECT_EQ(TempFolder::read(file.path()), before);
  EXPECT_TRUE(notices.seen().isEmpty());
}

// The order that makes a change survive a power cut at any point: the journal reaches the
// disk before any record is written, the records before the journal goes, and the folder
// once the journal is gone.
TEST_F(RecordFileTest, FlushesComeInTheOrderThatKeepsAChange) {
  const QByteArray before = TempFolder::read(file.path());
  const QString journal = file.path() + ".pellandra~journal";
  QStringList seen;
  {
    WatchedSyncs syncs([&](const QString& path) {
      const bool changed = TempFolder::read(file.path()) != before;
      const bool journalled = QFile::exists(journal);
      seen << QFileInfo(path).fileName() + (changed ? " changed" : " old") +
                  (journalled ? " journalled" : "");
    });
    ASSERT_TRUE(file.commit({{0, lineRecord("ZERO")}, {2, lineRecord("two")}}));
  }
  const QString folderName = QFileInfo(folder.path()).fileName();
  EXPECT_EQ(seen, (QStringList{"lines.dat.pellandra~journal old journalled", folderName + " old journalled",
                               "lines.dat changed journalled", folderName + " changed"}));
}

TEST_F(RecordFileTest, CommitWritesSeveralRecordsOrNone) {
  ASSERT_TRUE(file.commit({{1, lineRecord("ONE")}, {2, lineRecord("two")}, {3, lineRecord("three")}}));
  EXPECT_EQ(file.count(), 4);
  const QByteArray before = TempFolder::read(file.path());
  platform::FileFailure failure;
  EXPECT_FALSE(file.commit({{0, lineRecord("x")}, {9, lineRecord("gap")}}, &failure));
  EXPECT_FALSE(failure.detail.isEmpty());
  EXPECT_EQ(TempFolder::read(file.path()), before);
}

// Index 2 of a two-record file: nothing to read, but a write there appends; one further
// would leave a gap and is refused.
TEST_F(RecordFileTest, IndexOnePastTheEndAppendsAndReadsNothing) {
  QString error;
  EXPECT_FALSE(file.read(2, &error));
  EXPECT_FALSE(error.isEmpty());
  const QByteArray before = TempFolder::read(file.path());
  platform::FileFailure gap;
  EXPECT_FALSE(file.write(3, lineRecord("gap"), &gap));
  EXPECT_FALSE(gap.detail.isEmpty());
  EXPECT_EQ(TempFolder::read(file.path()), before);

  ASSERT_TRUE(file.write(2, lineRecord("two")));
  EXPECT_EQ(file.count(), 3);
  EXPECT_EQ(file.read(2)->text(0), QStringLiteral("two"));
  EXPECT_EQ(TempFolder::read(file.path()).left(before.size()), before);
  EXPECT_FALSE(file.read(3));
}

TEST_F(RecordFileTest, MissingFileIsReportedNotCreatedByReaders) {
  RecordFile missing(folder.file("none.dat"), line());
  QString error;
  EXPECT_FALSE(missing.count(&error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(missing.read(0));
  EXPECT_FALSE(missing.readAll());
  EXPECT_FALSE(QFile::exists(missing.path()));
}

// A path that is there but cannot be read (a folder) fails the readers and a commit, with the reason.
TEST_F(RecordFileTest, UnreadableFileIsReportedByReadersAndCommits) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("folder.dat"));
  RecordFile unreadable(folder.file("folder.dat"), line());
  QString countError, readError;
  platform::FileFailure commitFailure;
  EXPECT_FALSE(unreadable.count(&countError));
  EXPECT_FALSE(unreadable.readAll(&readError));
  EXPECT_FALSE(unreadable.write(0, lineRecord("x"), &commitFailure));
  EXPECT_FALSE(countError.isEmpty());
  EXPECT_FALSE(readError.isEmpty());
  EXPECT_FALSE(commitFailure.detail.isEmpty());
  EXPECT_TRUE(QFileInfo(unreadable.path()).isDir());
}

TEST(AtomicFileTest, FailedWriteLeavesTheOldFileWholeAndNoTemporary) {
  TempFolder folder;
  const QString path = folder.write("game.dat", "old content");
  platform::FileFailure failure;
  const bool ok = platform::replaceFile(
      path,
      [](QIODevice& out) {
        out.write("half of the new");
        return false; // the writer fails midway
      },
      &failure);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(failure.detail.isEmpty());
  EXPECT_EQ(TempFolder::read(path), QByteArray("old content"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"game.dat"});
}

TEST(AtomicFileTest, ReplacesWholeFileAndReportsAnImpossiblePath) {
  TempFolder folder;
  const QString path = folder.write("game.dat", "old content");
  EXPECT_TRUE(platform::replaceFile(path, QByteArrayView("new")));
  EXPECT_EQ(TempFolder::read(path), QByteArray("new"));
  platform::FileFailure failure;
  EXPECT_FALSE(platform::replaceFile(folder.file("no/such/folder.dat"), QByteArrayView("x"), &failure));
  EXPECT_EQ(failure.systemError, ENOENT);
}
