#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace platform {

bool openForReading(QFile& file, FileFailure* failure) {
  errno = 0;
  if (file.open(QIODevice::ReadOnly)) return true;
  const int openError = errno; // the look below sets its own
  // Qt refuses a folder itself, and errno does not tell it.
  if (failure)
    *failure = QFileInfo(file.fileName()).isDir()
                   ? FileFailure{EISDIR, QFileDevice::OpenError, file.fileName()}
                   : failureOf(file, openError);
  return false;
}

std::optional<QByteArray> readWholeFile(const QString& path, FileFailure* failure) {
  QFile file(path);
  if (!openForReading(file, failure)) return std::nullopt;
  errno = 0;
  QByteArray content = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    if (failure) *failure = failureOf(file, errno);
    return std::nullopt;
  }
  return content;
}

} // namespace platform
