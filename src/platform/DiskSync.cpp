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

std::function<int(int, const QString&)>& interceptor() {
  static std::function<int(int, const QString&)> sync;
  return sync;
}

// The system's flush of the descriptor's written bytes to the disk.
int syncToDisk(int descriptor, const QString& path) {
  if (interceptor()) return interceptor()(descriptor, path);
#ifdef Q_OS_WIN
  return _commit(descriptor);
#else
  return ::fsync(descriptor);
#endif
}

} // namespace

void interceptSyncs(std::function<int(int descriptor, const QString& path)> sync) {
  interceptor() = std::move(sync);
}

bool flushToDisk(QFileDevice& file, FileFailure* failure) {
  errno = 0;
  const bool flushed = file.flush() && syncToDisk(file.handle(), file.fileName()) == 0;
  if (!flushed && failure) *failure = failureOf(file, errno);
  return flushed;
}

void flushFolder(const QString& folder) {
#ifdef Q_OS_WIN
  Q_UNUSED(folder); // NTFS makes a rename durable with the file's own flush
#else
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  syncToDisk(fd, folder);
  ::close(fd);
#endif
}

} // namespace platform
