/*
 * Finds the program's folders from Qt's standard locations and the environment, tests and creates
 * folders, lists and matches file names without regard to case, cleans names typed by the user,
 * and moves files to the trash. Every failure goes through failWith as a FileFailure that carries
 * the system's errno. createFolderPath climbs to the nearest existing parent, then hands each
 * missing level to createFolder, outermost first. DeleteFileToRecycleBin uses createFolderPath
 * before it trashes anything.
 */
#include "platform/Paths.h"

#include "platform/WriteFaults.h"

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
  // A relative answer is refused like an empty one, so callers only ever get an absolute, cleaned
  // path or nothing.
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
  // errno is first set from injectedFolderFailure(); when that is nonzero, mkdir is skipped and
  // that value becomes the reported cause.
  errno = injectedFolderFailure();
  if (errno == 0 && QDir().mkdir(path)) return true;
  const int cause = errno;
  // A file standing where the folder goes is named as such, whatever mkdir answered.
  const int systemError = QFileInfo::exists(path) ? EEXIST : cause;
  return failWith(failure,
                  {systemError, QFileDevice::OpenError, QString::fromLocal8Bit(std::strerror(systemError))});
}

bool createFolderPath(const QString& path, FileFailure* failure) {
  const QString folder = QDir::cleanPath(QDir(path).absolutePath());
  if (folderExists(folder)) return true;
  // The missing folders from the outermost in, each made on its own so that its own cause is kept.
  QStringList missing;
  QString at = folder;
  // The loop stops at the root, whose path() is itself. For "/a/b/c" with only "/a" existing,
  // missing becomes ["/a/b", "/a/b/c"] and the loop ends with at = "/a".
  while (!QFileInfo::exists(at) && QFileInfo(at).path() != at) {
    missing.prepend(at);
    at = QFileInfo(at).path();
  }
  // If the first existing ancestor is not a folder, nothing is created.
  if (QFileInfo::exists(at) && !folderExists(at)) // a file where one of the folders goes
    return failWith(failure, {EEXIST, QFileDevice::OpenError, QString::fromLocal8Bit(std::strerror(EEXIST))});
  for (const QString& step : missing)
    if (!createFolder(step, failure)) return false;
  return true;
}

QString nearestExisting(const QString& path) {
  QString at = QDir::cleanPath(QDir(path).absolutePath());
  while (!QFileInfo::exists(at) && QFileInfo(at).path() != at)
    at = QFileInfo(at).path();
  return at;
}

bool fileNameLess(const QString& a, const QString& b) {
  const int c = QString::compare(a, b, Qt::CaseInsensitive);
  // Names equal but for case still get a fixed order: "A.dat" comes before "a.dat" because 'A'
  // sorts below 'a'.
  return c != 0 ? c < 0 : a < b;
}

QStringList listFiles(const QString& folder, const QString& extension) {
  QStringList names;
  const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo& entry : entries)
    if (entry.fileName().endsWith(extension, Qt::CaseSensitive)) names.append(entry.fileName());
  std::sort(names.begin(), names.end(), fileNameLess);
  return names;
}

QString findFileNoCase(const QString& folder, const QString& name) {
  // The folder and the name are joined with no separator, so `folder` must already end in one.
  const QString exact = folder + name;
  if (fileExists(exact)) return exact;
  // When several names differ only in case, the first one in fileNameLess order wins.
  for (const QString& candidate : listFiles(folder, QString()))
    if (candidate.compare(name, Qt::CaseInsensitive) == 0) return folder + candidate;
  return QString();
}

bool nameTaken(const QString& folder, const QString& name) {
  // The exact lookup alone would miss a case variant on a case-sensitive file system, so the
  // folder is also scanned for names equal but for case.
  if (QFileInfo::exists(folder + name)) return true;
  const QStringList entries =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  return std::any_of(entries.begin(), entries.end(),
                     [&](const QString& entry) { return entry.compare(name, Qt::CaseInsensitive) == 0; });
}

QString TraiteNomFic(const QString& name) {
  static const QString forbidden = QStringLiteral("/\\:*?\"<>[]|");
  QString cleaned = name;
  // Each character is replaced one for one: "a/b:c" becomes "a-b-c".
  for (QChar& c : cleaned)
    if (forbidden.contains(c)) c = u'-';
  return cleaned;
}

NameFault nameFault(const QString& name) {
  if (name.isEmpty()) return NameFault::Empty;
  if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
    return NameFault::ControlCharacter;
  // An empty name has already returned Empty above, so only names such as "." or "..." reach
  // OnlyDots.
  if (std::all_of(name.begin(), name.end(), [](QChar c) { return c == u'.'; })) return NameFault::OnlyDots;
  return NameFault::None;
}

bool DeleteFileToRecycleBin(const QString& path, FileFailure* failure) {
  // Qt falls back to a trash in the current folder when the data folder that holds the
  // user's trash does not exist yet; make it first so a deleted file never lands there.
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty())
    return failWith(failure, {ENOENT, QFileDevice::RemoveError, QStringLiteral("no data folder")});
  if (!createFolderPath(data, failure)) return false;
  QFile file(path);
  // errno is cleared first so that a value left by an earlier call is not reported as the cause of
  // this failure.
  errno = 0;
  if (file.moveToTrash()) return true;
  return failWith(failure, failureOf(file, errno));
}

} // namespace platform
