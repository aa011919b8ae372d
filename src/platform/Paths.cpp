#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

QString localAppDataFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (folder.isEmpty() || QDir::isRelativePath(folder)) return {};
  return QDir::cleanPath(folder);
}

QString programFolder() {
  const QString override = qEnvironmentVariable("PELLANDRA_PROGRAM_DIR");
  if (!override.isEmpty()) return QDir::cleanPath(override);
  return QCoreApplication::applicationDirPath();
}

QString userDocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return folderExists(documents) ? documents : QDir::homePath();
}

bool fileExists(const QString& path) { return QFileInfo(path).isFile(); }

bool folderExists(const QString& path) { return QFileInfo(path).isDir(); }

bool createFolder(const QString& path, FileFailure* failure) {
  if (folderExists(path)) return true;
  errno = 0;
  if (QDir().mkdir(path)) return true;
  if (failure) *failure = {errno, QFileDevice::OpenError, QString::fromLocal8Bit(std::strerror(errno))};
  return false;
}

bool fileNameLess(const QString& a, const QString& b) {
  const int c = QString::compare(a, b, Qt::CaseInsensitive);
  return c != 0 ? c < 0 : a < b;
}

QStringList listFiles(const QString& folder, const QString& extension) {
  QStringList names;
  const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo& entry : entries)
    if (entry.fileName().endsWith(extension, Qt::CaseInsensitive)) names.append(entry.fileName());
  std::sort(names.begin(), names.end(), fileNameLess);
  return names;
}

QString TraiteNomFic(const QString& name) {
  static const QString forbidden = QStringLiteral("/\\:*?\"<>[]|");
  QString cleaned = name;
  for (QChar& c : cleaned)
    if (forbidden.contains(c)) c = u'-';
  return cleaned;
}

bool DeleteFileToRecycleBin(const QString& path) {
  // Qt falls back to a trash in the current folder when the data folder that holds the
  // user's trash does not exist yet; make it first so a deleted file never lands there.
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty() || !QDir().mkpath(data)) return false;
  return QFile::moveToTrash(path);
}

} // namespace platform
