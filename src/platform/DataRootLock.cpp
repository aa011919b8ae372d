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
#include <cstring>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// The holder a lock file's text names, in the first three lines of a QLockFile, so that
// either kind of lock reads the other's file: process id, program, computer. Nothing when
// the text is not a whole record.
std::optional<DataRootLock::Holder> holderOf(const QByteArray& text) {
  const QList<QByteArray> lines = text.split('\n');
  bool number = false;
  const qint64 pid = lines.size() > 3 ? lines[0].toLongLong(&number) : 0;
  if (!number || pid <= 0) return std::nullopt;
  return DataRootLock::Holder{pid, QString::fromUtf8(lines[1]), QString::fromUtf8(lines[2])};
}

// Whether the holder is a process of this computer that has ended.
bool endedHere(const DataRootLock::Holder& holder) {
#ifdef Q_OS_WIN
  Q_UNUSED(holder); // QLockFile tells it there
  return false;
#else
  return holder.computer == QSysInfo::machineHostName() && ::kill(pid_t(holder.pid), 0) != 0 &&
         errno == ESRCH;
#endif
}

// In the fallback, a lock file that is not a whole record (a power cut leaves it empty or
// full of zeros) or that names an ended process of this computer is held by no copy: it
// goes, since QLockFile itself clears one only where the file system takes a lock.
void removeStaleRecord(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  const std::optional<DataRootLock::Holder> holder = holderOf(file.read(1024));
  file.close();
  if (!holder || endedHere(*holder)) QFile::remove(path);
}

#ifndef Q_OS_WIN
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
  return holderOf(text.left(length > 0 ? length : 0));
}

std::optional<DataRootLock::Holder> holderAt(const QByteArray& path) {
  const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  const std::optional<DataRootLock::Holder> holder = holderIn(descriptor);
  ::close(descriptor);
  return holder;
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

// Any other failure (ENOLCK, EOPNOTSUPP, ENOSYS...) is a file system that takes no lock.
bool heldByAnother(int error) { return error == EAGAIN || error == EACCES; }

// Whether the open file is still the one its path names.
bool isStillNamed(int descriptor, const QByteArray& path) {
  struct stat opened = {}, named = {};
  return ::fstat(descriptor, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}
#endif

} // namespace

DataRootLock::DataRootLock(QString root) : root_(std::move(root)) {}

DataRootLock::~DataRootLock() {
#ifndef Q_OS_WIN
  // Nothing of the copy stays in the folder; the system drops the locks with the files. A
  // lock file put in place of this copy's own is another's, and stays.
  if (held_ && isStillNamed(descriptor_, path_)) ::unlink(path_.constData());
  if (descriptor_ >= 0) ::close(descriptor_);
  if (rootDescriptor_ >= 0) ::close(rootDescriptor_);
#endif
}

DataRootLock::Outcome DataRootLock::acquire() {
  QDir().mkpath(root_);
  path_ = QFile::encodeName(pathIn(root_));
#ifdef Q_OS_WIN
  return acquireFallback();
#else
  if (injectedWriteFailure(0) || !QFileInfo(root_).isWritable()) return acquireReadOnly();
  return acquireWritable();
#endif
}

#ifndef Q_OS_WIN
bool DataRootLock::lockFolder(int operation) {
  rootDescriptor_ = ::open(QFile::encodeName(root_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (rootDescriptor_ < 0) return true;
  const int injected = injectedLockFailure();
  if (!injected && ::flock(rootDescriptor_, operation | LOCK_NB) == 0) return true;
  const bool another = !injected && heldByAnother(errno);
  ::close(rootDescriptor_);
  rootDescriptor_ = -1;
  return !another;
}

DataRootLock::Outcome DataRootLock::refusedByLivingCopy() {
  holder_ = holderAt(path_);
  return Outcome::Elsewhere;
}

DataRootLock::Outcome DataRootLock::acquireWritable() {
  if (!lockFolder(LOCK_EX)) return refusedByLivingCopy();
  return lockFile();
}

DataRootLock::Outcome DataRootLock::lockFile() {
  bool replaced = false;
  while (!held_) {
    descriptor_ = ::open(path_.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
      if (replaced) return blocked(errno);
      if (const std::optional<Outcome> refused = replaceLockFile()) return *refused;
      replaced = true;
      continue;
    }
    if (lockWhole(descriptor_, F_WRLCK) != 0) {
      const int lockError = errno;
      const bool another = heldByAnother(lockError);
      if (another) holder_ = holderIn(descriptor_);
      // The empty file this copy made goes: a QLockFile makes its own, and takes no file
      // it cannot read for a stale one.
      struct stat opened = {};
      if (!another && ::fstat(descriptor_, &opened) == 0 && opened.st_size == 0) ::unlink(path_.constData());
      ::close(descriptor_);
      descriptor_ = -1;
      return another ? Outcome::Elsewhere : acquireFallback();
    }
    held_ = isStillNamed(descriptor_, path_);
    if (held_) break;
    // The copy that held it removed the file as it ended, after this one opened it: the
    // lock is on a file nobody else opens any more.
    ::close(descriptor_);
    descriptor_ = -1;
  }
  const QByteArray text = holderText();
  // A holder not written is only left unnamed to a second copy.
  const bool named = ::ftruncate(descriptor_, 0) == 0 &&
                     ::pwrite(descriptor_, text.constData(), size_t(text.size()), 0) == text.size();
  Q_UNUSED(named);
  return Outcome::Held;
}

std::optional<DataRootLock::Outcome> DataRootLock::replaceLockFile() {
  // A living copy may hold what stands there (a copy run by another user): it keeps it.
  const int standing = ::open(path_.constData(), O_RDONLY | O_CLOEXEC);
  if (standing >= 0) {
    const bool another = lockWhole(standing, F_RDLCK) != 0 && heldByAnother(errno);
    if (another) holder_ = holderIn(standing);
    ::close(standing);
    if (another) return Outcome::Elsewhere;
  }
  const QByteArray fresh = QFile::encodeName(temporaryNameOf(pathIn(root_)));
  const int made = ::open(fresh.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (made < 0) return blocked(errno);
  ::close(made);
  struct stat named = {};
  const bool folder = ::lstat(path_.constData(), &named) == 0 && S_ISDIR(named.st_mode);
  // A folder goes only when empty: a user's files are never removed.
  int error = folder && ::rmdir(path_.constData()) != 0 ? EISDIR : 0;
  if (!error && ::rename(fresh.constData(), path_.constData()) != 0) error = errno;
  if (!error) return std::nullopt;
  ::unlink(fresh.constData());
  return blocked(error);
}

DataRootLock::Outcome DataRootLock::blocked(int systemError) {
  blockage_ = failureAt(pathIn(root_), systemError, QFileDevice::OpenError,
                        QString::fromLocal8Bit(std::strerror(systemError)));
  return Outcome::Blocked;
}

DataRootLock::Outcome DataRootLock::acquireReadOnly() {
  // A shared lock still tells whether a living copy holds the root, and keeps a writing
  // copy from starting meanwhile.
  if (!lockFolder(LOCK_SH)) return refusedByLivingCopy();
  descriptor_ = ::open(path_.constData(), O_RDONLY | O_CLOEXEC);
  if (descriptor_ < 0 || lockWhole(descriptor_, F_RDLCK) == 0 || !heldByAnother(errno))
    return Outcome::Unwritable;
  holder_ = holderIn(descriptor_);
  return Outcome::Elsewhere;
}
#endif

DataRootLock::Outcome DataRootLock::retake() {
#ifndef Q_OS_WIN
  if (!held_ || isStillNamed(descriptor_, path_)) return Outcome::Held;
  const int lost = descriptor_;
  held_ = false;
  const Outcome outcome = lockFile();
  if (outcome == Outcome::Held) {
    ::close(lost);
    return outcome;
  }
  // The lost file stays this copy's: at its end the other's file, at the path, stays.
  descriptor_ = lost;
  held_ = true;
  return outcome;
#else
  return Outcome::Held;
#endif
}

DataRootLock::Outcome DataRootLock::acquireFallback() {
  removeStaleRecord(pathIn(root_));
  fallback_ = std::make_unique<QLockFile>(pathIn(root_));
  // Only a lock whose copy has died is stale, never one held long.
  fallback_->setStaleLockTime(0);
  if (fallback_->tryLock(0)) return Outcome::Held;
  switch (fallback_->error()) {
  case QLockFile::LockFailedError: {
    Holder holder;
    if (fallback_->getLockInfo(&holder.pid, &holder.computer, &holder.program)) {
      holder.unconfirmed = holder.computer != QSysInfo::machineHostName();
      holder_ = holder;
    }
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
