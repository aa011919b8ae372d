#include "platform/TemporaryFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#else
#include <io.h>
#endif

namespace platform {

namespace {

QString randomSuffix() {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  QString suffix(QStringLiteral("."));
  for (int i = 0; i < 6; ++i)
    suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
  return suffix;
}

bool fail(FileFailure* failure, FileFailure what) {
  if (failure) *failure = std::move(what);
  return false;
}

void flushFolder(const QString& folder) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#else
  Q_UNUSED(folder); // Windows puts a rename on the disk with the file.
#endif
}

} // namespace

bool isTemporaryName(const QString& fileName) {
  static const QRegularExpression temporary(QStringLiteral("^.*\\.[^.]+(\\.[A-Za-z0-9]{6})+$"));
  return temporary.match(fileName).hasMatch();
}

bool createTemporaryBeside(const QString& path, QFile& file, FileFailure* failure) {
  for (;;) {
    file.setFileName(path + randomSuffix());
    errno = 0;
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
    if (!file.exists()) return fail(failure, failureOf(file, errno));
  }
}

bool flushToDisk(QFile& file, FileFailure* failure) {
  errno = 0;
  if (!file.flush()) return fail(failure, failureOf(file, errno));
#ifdef Q_OS_UNIX
  if (::fsync(file.handle()) != 0) return fail(failure, {errno, QFileDevice::WriteError, file.fileName()});
#else
  if (::_commit(file.handle()) != 0) return fail(failure, {errno, QFileDevice::WriteError, file.fileName()});
#endif
  return true;
}

bool renameOver(const QString& from, const QString& to, FileFailure* failure) {
  std::error_code error;
  std::filesystem::rename(QFile(from).filesystemFileName(), QFile(to).filesystemFileName(), error);
  if (error)
    return fail(failure, {error.value(), QFileDevice::RenameError, QString::fromStdString(error.message())});
  flushFolder(QFileInfo(to).absolutePath());
  return true;
}

} // namespace platform
