#include "platform/InterruptedWrites.h"

#include "platform/RecordJournal.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace platform {

namespace {

// The suffix QSaveFile (and libzip) give a temporary beside its target.
const QString kSuffix = QStringLiteral("\\.[A-Za-z0-9]{6}");

} // namespace

bool isWriteTemporary(const QString& fileName) {
  // The target's name has an extension of its own: "Loto.dat", "Sauvegarde.zip".
  static const QRegularExpression temporary(QStringLiteral("^.+\\.[A-Za-z0-9]{1,4}(") + kSuffix +
                                            QStringLiteral(")+$"));
  return temporary.match(fileName).hasMatch();
}

bool isWriteTemporaryOf(const QString& fileName, const QString& targetName) {
  return fileName.size() == targetName.size() + 7 && fileName.startsWith(targetName) &&
         QRegularExpression(QStringLiteral("^") + kSuffix + u'$')
             .match(QStringView(fileName).sliced(targetName.size()))
             .hasMatch();
}

void finishInterruptedWrites(const QString& root) {
  QStringList temporaries, journals;
  QDirIterator files(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    const QString name = files.fileName();
    if (journal::isJournalName(name))
      journals.append(path);
    else if (isWriteTemporary(name))
      temporaries.append(path);
  }
  for (const QString& path : temporaries)
    QFile::remove(path);
  for (const QString& path : journals)
    journal::recover(path.chopped(QStringLiteral("-journal").size()));
}

} // namespace platform
