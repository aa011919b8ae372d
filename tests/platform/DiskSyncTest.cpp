// What is written reaches the disk through the system's own flush, seen from outside the
// program: a library put before the C library notes each flush a real write asks for.
#include "platform/InterruptedWrites.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

// A file replaced whole: its new content is flushed under its temporary name, then its
// folder, once the temporary is renamed into place.
TEST(DiskSyncTest, AWholeFileWriteFlushesTheFileThenItsFolderThroughTheSystem) {
  TempFolder folder, logs;
  const QString target = folder.write("Notes.txt", "old");
  const QString log = logs.file("syncs.log");
  // The loader splits LD_PRELOAD at spaces: a checkout whose path has some gives the library
  // by a link in a folder without.
  const QString library = logs.file("libsync_log.so");
  ASSERT_TRUE(QFile::link(PELLANDRA_SYNC_LOG, library));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LD_PRELOAD", library);
  environment.insert("PELLANDRA_SYNC_LOG", log);
  const QString sanitizer = environment.value("ASAN_OPTIONS");
  environment.insert("ASAN_OPTIONS",
                     sanitizer + (sanitizer.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
  QProcess write;
  write.setProcessEnvironment(environment);
  write.start(PELLANDRA_WRITE_HELPER, {target, "new"});
  ASSERT_TRUE(write.waitForFinished(30000));
  ASSERT_EQ(write.exitCode(), 0) << write.readAllStandardError().toStdString();
  EXPECT_EQ(TempFolder::read(target), "new");

  const QString place = QFileInfo(folder.path()).canonicalFilePath();
  QStringList syncs;
  for (const QByteArray& line : TempFolder::read(log).split('\n'))
    if (line.contains(place.toUtf8())) syncs << QString::fromUtf8(line).replace(place, "<folder>");
  ASSERT_EQ(syncs.size(), 2) << syncs.join(" | ").toStdString();
  EXPECT_TRUE(syncs[0].startsWith("file <folder>/")) << syncs[0].toStdString();
  EXPECT_TRUE(platform::isWriteTemporaryOf(syncs[0].section(u'/', -1), "Notes.txt"))
      << syncs[0].toStdString();
  EXPECT_EQ(syncs[1], "folder <folder>");
}
