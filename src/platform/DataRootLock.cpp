#include "platform/DataRootLock.h"

#include "platform/InterruptedWrites.h"
#include "platform/WriteFaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

#ifndef Q_OS_WIN
// The holder as the first three lines of a QLockFile name it, so that either kind of lock
// reads the other's file: process id, program, computer.
QByteArray holderText() {
  const QString program = QCoreApplication::instance()
                              ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                              : QString();
  return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + program.toUtf8() + '\n' +
         QSysInfo::machineHostName().toUtf8() + '\n';
}

std::optional<DataRootLock::Holder> holderIn(int descriptor) {
  QByteArray text(1024, '\0');
  const ssize_t length = ::pread(descriptor, text.data(), size_t(text.size()), 0);
  const QList<QByteArray> lines = text.left(length > 0 ? length : 0).split('\n');
  bool number = false;
  const qint64 pid = lines.size() > 3 ? lines[0].toLongLong(&number) : 0;
  if (!number || pid <= 0) return std::nullopt;
  return DataRootLock::Holder{pid, QString::fromUtf8(lines[1]), QString::fromUtf8(lines[2])};
}

// Locks the whole file. The lock belongs to the open file where the system has such locks,
// so that closing another descriptor of the same file in this process never drops it.
int lockWhole(int descriptor, short type) {
  if (const int injected = injectedLockFailure()) {
    errno = injected;
    return -1;
  }
  struct flock lock = {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
  return ::fcntl(descriptor, F_OFD_SETLK, &lock);
#else
  return ::fcntl(descriptor, F_SETLK, &lock);
#endif
}

// Whether the open file is still the one its path names.
bool isStillNamed(int descriptor, const QByteArray& path) {
  struct stat opened = {}, named = {};
  return ::fstat(descriptor, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Any other failure (ENOLCK, EOPNOTSUPP, ENOSYS...) is a file system that takes no lock.
bool heldByAnother(int error) { return error == EAGAIN || error == EACCES; }
#endif

} // namespace

DataRootLock::DataRootLock(QString root) : root_(std::move(root)) {}

DataRootLock::~DataRootLock() {
#ifndef Q_OS_WIN
  if (descriptor_ < 0) return;
  // Nothing of the copy stays in the folder; the system drops the lock with the file.
  if (held_) ::unlink(QFile::encodeName(pathIn(root_)).constData());
  ::close(descriptor_);
#endif
}

DataRootLock::Outcome DataRootLock::acquire() {
  QDir().mkpath(root_);
#ifdef Q_OS_WIN
  return acquireFallback();
#else
  const QByteArray path = QFile::encodeName(pathIn(root_));
  const bool writable = !injectedWriteFailure(0) && QFileInfo(root_).isWritable();
  int lockError = 0;
  while (writable && !held_) {
    descriptor_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) break;
    if (lockWhole(descriptor_, F_WRLCK) != 0) {
      lockError = errno;
      break;
    }
    held_ = isStillNamed(descriptor_, path);
    if (held_) break;
    // The copy that held it removed the file as it ended, after this one opened it: the
    // lock is on a file nobody else opens any more.
    ::close(descriptor_);
    descriptor_ = -1;
  }
  if (held_) {
    const QByteArray text = holderText();
    // A holder not written is only left unnamed to a second copy.
    const bool named = ::ftruncate(descriptor_, 0) == 0 &&
                       ::pwrite(descriptor_, text.constData(), size_t(text.size()), 0) == text.size();
    Q_UNUSED(named);
    return Outcome::Held;
  }
  if (descriptor_ >= 0) {
    const bool another = heldByAnother(lockError);
    if (another) holder_ = holderIn(descriptor_);
    // The empty file this copy made goes: a QLockFile makes its own, and takes no file it
    // cannot read for a stale one.
    struct stat opened = {};
    if (!another && ::fstat(descriptor_, &opened) == 0 && opened.st_size == 0) ::unlink(path.constData());
    ::close(descriptor_);
    descriptor_ = -1;
    return another ? Outcome::Elsewhere : acquireFallback();
  }
  // A root that cannot be written: a shared lock still tells whether a living copy holds
  // it, and keeps a writing copy from starting meanwhile.
  descriptor_ = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (descriptor_ < 0 || lockWhole(descriptor_, F_RDLCK) == 0 || !heldByAnother(errno))
    return Outcome::Unwritable;
  holder_ = holderIn(descriptor_);
  return Outcome::Elsewhere;
#endif
}

DataRootLock::Outcome DataRootLock::acquireFallback() {
  fallback_ = std::make_unique<QLockFile>(pathIn(root_));
  // Only a lock whose copy has died is stale, never one held long.
  fallback_->setStaleLockTime(0);
  if (fallback_->tryLock(0)) return Outcome::Held;
  switch (fallback_->error()) {
  case QLockFile::LockFailedError: {
    Holder holder;
    if (fallback_->getLockInfo(&holder.pid, &holder.computer, &holder.program)) holder_ = holder;
    return Outcome::Elsewhere;
  }
  case QLockFile::PermissionError: return Outcome::Unwritable;
  default: return Outcome::Held; // a root that takes no lock file at all: the folder checks report it
  }
}

QString DataRootLock::pathIn(const QString& root) {
  return root + u'/' + workMarker() + QStringLiteral("lock");
}

} // namespace platform
