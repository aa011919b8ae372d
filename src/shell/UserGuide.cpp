/*
 * Installs the guide carried in the program's resources under the name MpHH into Aide/ below the
 * data root, leaving an identical copy untouched.
 */
#include "shell/UserGuide.h"

#include "platform/AtomicFile.h"
#include "shell/DataPaths.h"
#include "shell/InterfaceTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace shell::guide {

QString path(const InterfaceTexts& texts, const DataPaths& paths) {
  return paths.fullPath(paths.STR_CHEM_SLSH) + QStringLiteral("Aide/") + texts.MpHH;
}

bool install(const InterfaceTexts& texts, const DataPaths& paths) {
  QFile carried(QStringLiteral(":/help/") + texts.MpHH);
  // The language has no guide in the resources, so nothing is written.
  if (!carried.open(QIODevice::ReadOnly)) return false;
  const QByteArray content = carried.readAll();
  const QString target = path(texts, paths);
  QFile installed(target);
  // A guide of an earlier version of the program is replaced.
  if (installed.open(QIODevice::ReadOnly) && installed.readAll() == content) return true;
  installed.close();
  // The folder is created first because replaceFile writes into an existing directory.
  return QDir().mkpath(QFileInfo(target).path()) && platform::replaceFile(target, content);
}

} // namespace shell::guide
