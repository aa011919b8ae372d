#include "platform/AtomicFile.h"

#include "platform/DiskSync.h"
#include "platform/InterruptedWrites.h"
#include "platform/RecordJournal.h"
#include "platform/WriteFaults.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace platform {

namespace {

// Temporaries of `path` left by a replacement killed between writing and renaming.
void removeLeftovers(const QString& path) {
  const QFileInfo target(path);
  const QDir folder = target.absoluteDir();
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (isWriteTemporaryOf(name, target.fileName())) QFile::remove(folder.filePath(name));
}

bool fail(FileFailure* failure, FileFailure what) {
  if (failure) *failure = std::move(what);
  return false;
}

} // namespace

bool replaceFile(const QString& path, QByteArrayView content, FileFailure* failure) {
  // What the system can refuse before anything is written has a clearer cause than what
  // QSaveFile reports (it loses errno for a folder in the way, for one).
  if (auto foreseen = foreseenWriteFailure(path)) return fail(failure, std::move(*foreseen));
  removeLeftovers(path);
  // A change cut short is undone first, so that no journal outlives the new content.
  if (!journal::recover(path, failure)) return false;
  QSaveFile file(path);
  file.setDirectWriteFallback(false);
  // Unbuffered: a write that fails must fail here, where errno tells why; a buffered
  // QSaveFile flushes in commit() and reports success over a truncated file.
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(failure, failureOf(file, errno));
  if (auto injected = injectedWriteFailure(content.size())) {
    file.cancelWriting();
    return fail(failure, std::move(*injected));
  }
  for (qsizetype written = 0; written < content.size();) {
    errno = 0;
    const qint64 n = file.write(content.data() + written, content.size() - written);
    if (n <= 0) {
      const FileFailure what = failureOf(file, errno);
      file.cancelWriting();
      return fail(failure, what);
    }
    written += n;
  }
  // commit() syncs to disk and renames over the old file.
  errno = 0;
  if (!file.commit()) return fail(failure, failureOf(file, errno));
  // The new name, too, must survive a power cut.
  flushFolder(QFileInfo(path).absolutePath());
  return true;
}

bool replaceFile(const QString& path, const std::function<bool(QIODevice&)>& writeContent,
                 FileFailure* failure) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!writeContent(buffer))
    return fail(failure, {0, QFileDevice::WriteError, QStringLiteral("writing was abandoned")});
  return replaceFile(path, QByteArrayView(buffer.data()), failure);
}

} // namespace platform
