#include "platform/TemporaryFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <filesystem>
#include <system_error>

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

} // namespace

bool createTemporaryBeside(const QString& path, QFile& file, FileFailure* failure) {
  for (;;) {
    file.setFileName(path + randomSuffix());
    errno = 0;
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
    if (!file.exists()) return fail(failure, failureOf(file, errno));
  }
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
