#include "platform/DiskSync.h"

#include <QFile>
#include <QFileDevice>

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

std::function<void(const QString&)>& flushObserver() {
  static std::function<void(const QString&)> observer;
  return observer;
}

} // namespace

void observeFlushes(std::function<void(const QString& path)> observer) {
  flushObserver() = std::move(observer);
}

bool flushToDisk(QFileDevice& file, FileFailure* failure) {
  if (flushObserver()) flushObserver()(file.fileName());
  errno = 0;
#ifdef Q_OS_WIN
  const bool flushed = file.flush() && _commit(file.handle()) == 0;
#else
  const bool flushed = file.flush() && ::fsync(file.handle()) == 0;
#endif
  if (!flushed && failure) *failure = failureOf(file, errno);
  return flushed;
}

void flushFolder(const QString& folder) {
  if (flushObserver()) flushObserver()(folder);
#ifdef Q_OS_WIN
  Q_UNUSED(folder); // NTFS makes a rename durable with the file's own flush
#else
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#endif
}

} // namespace platform
