/*
 * Tests shell file copying: a FileCopyJob runs by start() and then step() until it returns false,
 * while copyFile copies in one call. Each case works in a fresh TempFolder and checks the copied
 * bytes, refusal of a copy onto itself, an unchanged destination after a cancel or failure, and
 * which outcomes reportCopyFailure announces.
 */
#include "shell/FileCopy.h"
#include "shell/InterfaceTexts.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using shell::CopyResult;
using shell::FileCopyJob;

namespace {

// Each byte is computed from its index, so a dropped block or one written at the wrong offset
// fails the comparison. Size 0 gives an empty array.
QByteArray pattern(int size) {
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i)
    bytes[i] = static_cast<char>(i * 7 + i / 251);
  return bytes;
}

} // namespace

TEST(FileCopyTest, CopiesEverySizeWholeAndEndsAtAHundred) {
  for (int size : {0, 100, 16384, 16385, 50000}) {
    TempFolder folder;
    const QString source = folder.write("source.dat", pattern(size));
    FileCopyJob job(source, folder.file("copy.dat"));
    ASSERT_TRUE(job.start()) << size;
    int blocks = 0;
    while (job.step())
      ++blocks;
    EXPECT_EQ(job.result().outcome, CopyResult::Copied) << size;
    // Ceiling division: size 0 expects no step to return true, and a size one byte past a multiple
    // of kBlock expects one extra block.
    EXPECT_EQ(blocks, (size + FileCopyJob::kBlock - 1) / FileCopyJob::kBlock) << size;
    EXPECT_EQ(job.percent(), 100) << size;
    EXPECT_EQ(TempFolder::read(folder.file("copy.dat")), pattern(size)) << size;
  }
}

TEST(FileCopyTest, ACopyOntoItselfIsRefusedAndLeavesTheFile) {
  TempFolder folder;
  const QString source = folder.write("game.dat", pattern(40000));
  ASSERT_TRUE(QFile::link(source, folder.file("link.dat")));
  // The plain path, a path through "./" and a symbolic link all name the same file, and each must
  // be refused with the file unchanged.
  for (const QString& destination : {source, folder.file("./game.dat"), folder.file("link.dat")}) {
    EXPECT_EQ(shell::copyFile(source, destination).outcome, CopyResult::SameFile)
        << destination.toStdString();
    EXPECT_EQ(TempFolder::read(source), pattern(40000));
  }
}

TEST(FileCopyTest, ACancelledOrFailedCopyLeavesTheDestinationAsItWas) {
  TempFolder folder;
  const QString source = folder.write("new.dat", pattern(50000));
  const QString destination = folder.write("old.dat", "the older game");
  {
    FileCopyJob job(source, destination);
    ASSERT_TRUE(job.start());
    // Steps until 90 percent or the end, so cancel() comes late in the copy.
    while (job.step() && job.percent() < 90) {
    }
    job.cancel();
    EXPECT_EQ(job.result().outcome, CopyResult::Cancelled);
    EXPECT_EQ(TempFolder::read(destination), "the older game");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2); // no temporary file left
  }
  const CopyResult missing = shell::copyFile(folder.file("gone.dat"), destination);
  EXPECT_EQ(missing.outcome, CopyResult::Failed);
  EXPECT_FALSE(missing.failure.detail.isEmpty());
  EXPECT_EQ(TempFolder::read(destination), "the older game");
}

TEST(FileCopyTest, OnlyARefusedOrFailedCopyIsReported) {
  RecordingNotices notices;
  const InterfaceTexts texts("Eng", "ZWK");
  shell::reportCopyFailure(texts, {CopyResult::Copied, {}});
  shell::reportCopyFailure(texts, {CopyResult::Cancelled, {}});
  EXPECT_TRUE(notices.seen().isEmpty());
  shell::reportCopyFailure(texts, {CopyResult::SameFile, {}});
  // Only these two outcomes post a notice, and the failure's cause is worded from its error
  // number.
  shell::reportCopyFailure(texts, {CopyResult::Failed, {ENOSPC, QFileDevice::WriteError, "full"}});
  ASSERT_EQ(notices.seen().size(), 2);
  EXPECT_TRUE(notices.seen()[0].text.contains("onto itself"));
  EXPECT_TRUE(notices.seen()[1].text.endsWith("Cause: the disk is full."));
}
