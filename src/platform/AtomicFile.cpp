#include "platform/AtomicFile.h"

#include "platform/InterruptedWrites.h"
#include "platform/Paths.h"
#include "platform/RecordJournal.h"
#include "platform/TemporaryFiles.h"
#include "platform/WriteFaults.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

namespace {

// Temporaries of `path` left by a replacement killed between writing and renaming.
void removeLeftovers(const QString& path) {
  const QFileInfo target(path);
  const QDir folder = target.absoluteDir();
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (isWriteTemporaryOf(name, target.fileName())) QFile::remove(folder.filePath(name));
}

} // namespace

bool replaceFile(const QString& path, QByteArrayView content, FileFailure* failure) {
  // What the system can refuse before anything is written has a clearer cause than what
  // the temporary's creation would report (a folder in the way, a name too long).
  if (auto foreseen = foreseenWriteFailure(path)) return failWith(failure, std::move(*foreseen));
  removeLeftovers(path);
  // A change cut short is undone first, so that no journal outlives the new content.
  if (!journal::recover(path, failure)) return false;
  NewContent file(path);
  if (!file.open(failure)) return false;
  if (auto injected = injectedWriteFailure(content.size())) return failWith(failure, std::move(*injected));
  for (qsizetype written = 0; written < content.size();) {
    errno = 0;
    const qint64 n = file.file().write(content.data() + written, content.size() - written);
    if (n <= 0) return failWith(failure, failureOf(file.file(), errno));
    written += n;
  }
  // Flushed to the disk, renamed over the old file, and the new name flushed too.
  return file.commit(failure);
}

bool replaceFile(const QString& path, const std::function<bool(QIODevice&)>& writeContent,
                 FileFailure* failure) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!writeContent(buffer))
    return failWith(failure, {0, QFileDevice::WriteError, QStringLiteral("writing was abandoned")});
  return replaceFile(path, QByteArrayView(buffer.data()), failure);
}

FileFailure writeFailureAt(const QString& path, qint64 size, const QString& writersWords) {
  FileFailure failure;
  if (!createFolderPath(QFileInfo(path).absolutePath(), &failure)) return failure;
  if (auto foreseen = foreseenWriteFailure(path)) return *foreseen;
  if (auto injected = injectedWriteFailure(size)) return *injected;
  NewContent file(path);
  if (!file.open(&failure)) return failure;
  const QByteArray filler(std::max<qint64>(size, 1), '\n');
  errno = 0;
  if (file.file().write(filler) != filler.size()) return failureOf(file.file(), errno);
#ifdef Q_OS_UNIX
  // A full disk may only tell once the data go to it.
  if (::fsync(file.file().handle()) != 0) return failureOf(file.file(), errno);
#endif
  return {0, QFileDevice::WriteError, writersWords};
}

} // namespace platform
