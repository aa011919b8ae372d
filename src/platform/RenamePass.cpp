/*
 * Keeps a many-file rename pass resumable. `begin` writes a list of temporary and target pairs
 * below the root, one per line after a header line, and puts it on the disk before any rename.
 * `end` removes the list once every rename is done. At start-up, `finish` reads a leftover list
 * and renames each listed temporary still present over its target, then removes the list.
 */
#include "platform/RenamePass.h"

#include "platform/AtomicFile.h"
#include "platform/DiskSync.h"
#include "platform/InterruptedWrites.h"
#include "platform/TemporaryFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform::renamepass {

namespace {

// The first line marks a list of this format; a list with any other first line is removed unread.
const char kFirstLine[] = "PLRENAMES01";
// Far above the list of any archive a restore takes.
constexpr qint64 kLongestList = 16 << 20;

// Whether `path` is a clean path below the root.
bool below(const QString& path) {
  // Rejects empty, absolute and uncleaned paths, and any that climb out of the root: "a/../b"
  // cleans to "b" and "../x" starts with "..", so both are refused.
  return !path.isEmpty() && !QDir::isAbsolutePath(path) && QDir::cleanPath(path) == path &&
         !path.startsWith(QLatin1String("..")) && !path.contains(QLatin1String("/.."));
}

} // namespace

QString listPath(const QString& root) { return root + u'/' + workMarker() + QStringLiteral("renames"); }

bool begin(const QString& root, const Renames& renames, FileFailure* failure) {
  QByteArray list = QByteArray(kFirstLine) + '\n';
  for (const auto& [temporary, target] : renames)
    list += temporary.toUtf8() + '\t' + target.toUtf8() + '\n';
  // The list must be whole on the disk before the first rename, or a cut pass could not be
  // finished.
  return replaceFile(listPath(root), QByteArrayView(list), failure);
}

void end(const QString& root) {
  // The folder is flushed only after a removal, so that the list's absence is durable too.
  if (QFile::remove(listPath(root))) flushFolder(root);
}

void finish(const QString& root) {
  QFile list(listPath(root));
  if (!list.exists()) return;
  // A list that is too long or has an unknown header is not replayed, but it is still removed
  // below.
  if (list.open(QIODevice::ReadOnly) && list.size() <= kLongestList &&
      list.readLine(64).trimmed() == kFirstLine) {
    while (!list.atEnd()) {
      const QList<QByteArray> fields = list.readLine(kLongestList).trimmed().split('\t');
      // A line without exactly two fields ends the replay; the lines after it are skipped.
      if (fields.size() != 2) break;
      const QString temporary = QString::fromUtf8(fields[0]);
      const QString target = QString::fromUtf8(fields[1]);
      const QFileInfo temporaryInfo(temporary), targetInfo(target);
      // A temporary renamed before the cut no longer exists and is skipped, so replaying a list
      // twice does no harm.
      if (below(temporary) && below(target) && temporaryInfo.path() == targetInfo.path() &&
          isWriteTemporaryOf(temporaryInfo.fileName(), targetInfo.fileName()) &&
          QFileInfo(root + u'/' + temporary).isFile())
        renameOver(root + u'/' + temporary, root + u'/' + target);
    }
  }
  // The list is closed before `end` removes it.
  list.close();
  end(root);
}

} // namespace platform::renamepass
