#include "platform/InterruptedWrites.h"

#include "platform/DataRootLock.h"
#include "platform/DiskSync.h"
#include "platform/RecordJournal.h"
#include "platform/RenamePass.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

namespace platform {

namespace {

// The root whose list notes the temporaries made outside it.
QString& notingRoot() {
  static QString root;
  return root;
}

// A list longer than this is read no further: a few hundred notes, kept for one session.
constexpr qint64 kListBytes = 1 << 20;

// Removes the temporaries the list below `root` names, and the list. A noted name is only
// removed while it is a temporary's exact name; an archive writer's library may have left its
// own temporary beside it (the name, a dot, six letters or digits).
void removeOutsideTemporaries(const QString& root) {
  QFile list(outsideListPath(root));
  if (!list.open(QIODevice::ReadOnly)) return;
  const QList<QByteArray> notes = list.read(kListBytes).split('\n');
  list.close();
  for (const QByteArray& note : notes) {
    const QFileInfo temporary(QUrl::fromPercentEncoding(note));
    if (note.isEmpty() || !temporary.isAbsolute() || !isWriteTemporary(temporary.fileName())) continue;
    const QString noted = temporary.fileName();
    const QDir folder = temporary.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
      if (name == noted ||
          (name.size() == noted.size() + 7 && name.startsWith(noted + u'.') && isWriteTemporary(name)))
        QFile::remove(folder.filePath(name));
  }
  QFile::remove(list.fileName());
}

} // namespace

QString workMarker() { return QStringLiteral(".pellandra~"); }

QString temporaryNameOf(const QString& path) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  QString name = path + workMarker();
  for (int i = 0; i < 6; ++i)
    name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
  return name;
}

bool isWriteTemporary(const QString& fileName) {
  // Six letters or digits follow the marker; an archive writer's library adds a suffix of
  // its own to the temporary it is given.
  static const QRegularExpression temporary(QStringLiteral("^.+") + QRegularExpression::escape(workMarker()) +
                                            QStringLiteral("[A-Za-z0-9]{6}(\\.[A-Za-z0-9]{6})?$"));
  return temporary.match(fileName).hasMatch();
}

bool isWriteTemporaryOf(const QString& fileName, const QString& targetName) {
  return fileName.size() == targetName.size() + workMarker().size() + 6 && fileName.startsWith(targetName) &&
         isWriteTemporary(fileName) && !isWriteTemporary(targetName);
}

WorkFile workFileOf(const QString& relativePath, const std::function<QByteArray(qint64 length)>& head) {
  const QString name = relativePath.section(u'/', -1);
  if (!name.contains(workMarker())) return WorkFile::None;
  const QString fromRoot = u'/' + relativePath;
  if (fromRoot == DataRootLock::pathIn(QString()) || fromRoot == renamepass::listPath(QString()) ||
      fromRoot == outsideListPath(QString()))
    return WorkFile::Root;
  if (isWriteTemporary(name)) return WorkFile::Temporary;
  if (journal::isJournalName(name) && journal::isJournalHead(head(journal::headLength())))
    return WorkFile::Journal;
  return WorkFile::None;
}

WorkFile workFileAt(const QString& root, const QString& path) {
  return workFileOf(QDir(root).relativeFilePath(path), [&path](qint64 length) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(length) : QByteArray("?");
  });
}

void finishInterruptedWrites(const QString& root) {
  // The renamed temporaries of a restore cut short are whole: they go in place first.
  renamepass::finish(root);
  QStringList temporaries, journals;
  QDirIterator files(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    switch (workFileAt(root, path)) {
    case WorkFile::Journal: journals.append(path); break;
    case WorkFile::Temporary: temporaries.append(path); break;
    case WorkFile::Root:
    case WorkFile::None: break;
    }
  }
  for (const QString& path : temporaries)
    QFile::remove(path);
  for (const QString& path : journals)
    journal::recover(journal::fileOf(path));
  removeOutsideTemporaries(root);
}

QString outsideListPath(const QString& root) {
  return root + u'/' + workMarker() + QStringLiteral("outside");
}

void noteTemporariesOutside(const QString& root) {
  notingRoot() = root.isEmpty() ? QString() : QDir::cleanPath(QDir(root).absolutePath());
}

void noteTemporary(const QString& temporary) {
  const QString& root = notingRoot();
  const QString path = QFileInfo(temporary).absoluteFilePath();
  if (root.isEmpty() || path.startsWith(root + u'/')) return;
  // Noted and flushed before the temporary exists, so that no kill leaves one unnoted; a list
  // that cannot be written costs no more than the leftover it would have cleared.
  QFile list(outsideListPath(root));
  if (!list.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  list.write(QUrl::toPercentEncoding(path, "/") + '\n');
  flushToDisk(list);
}

} // namespace platform
