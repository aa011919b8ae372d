#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

#include <fcntl.h>
#include <unistd.h>

// Another copy of the program on a data root, in a process of its own, holding the root's
// lock as the program does until it is stopped or killed.
class LockHolder {
public:
  // `user`: the copy runs as that user (the tests run as root, which may become any).
  explicit LockHolder(const QString& root, QStringList options = {}, std::optional<uid_t> user = {}) {
    QString program = QStringLiteral(PELLANDRA_LOCK_HOLDER);
    if (user) {
      program = reachableCopy(program);
      process_.setWorkingDirectory(QFileInfo(program).path());
      process_.setChildProcessModifier([uid = *user] {
        if (::setresgid(uid, uid, uid) != 0 || ::setresuid(uid, uid, uid) != 0) ::_exit(127);
      });
    }
    process_.start(program, options << root);
    answer_ = nextLine();
  }
  ~LockHolder() { stop(); }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  // What its lock answered: "held", "elsewhere", "unwritable" or "blocked".
  const QByteArray& answer() const { return answer_; }
  // The next line it says, as a started child's process id.
  QByteArray nextLine() {
    if (!process_.canReadLine()) process_.waitForReadyRead(30000);
    return process_.readLine().trimmed();
  }
  qint64 pid() const { return pid_ ? pid_ : process_.processId(); }
  // Dies at once, as a copy killed with kill -9.
  void kill() {
    pid_ = process_.processId();
    process_.kill();
    process_.waitForFinished();
  }
  // Ends as a copy closed by its user.
  void stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.closeWriteChannel();
    process_.waitForFinished();
  }

private:
  // The build folder may lie where only its owner may enter (a checkout in root's home, 0700):
  // another user runs a copy of the program from a folder anyone may read and enter.
  QString reachableCopy(const QString& program) {
    const QTemporaryDir& folder = reachable_.emplace();
    const QString copy = QDir(folder.path()).filePath(QFileInfo(program).fileName());
    const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                          QFileDevice::ExeOther;
    if (!QFile::setPermissions(folder.path(), everyone) || !QFile::copy(program, copy) ||
        !QFile::setPermissions(copy, everyone))
      return program;
    return copy;
  }

  std::optional<QTemporaryDir> reachable_; // before process_: removed once the copy has ended
  QProcess process_;
  QByteArray answer_;
  qint64 pid_ = 0;
};

// A lock file that a copy on another computer holds on a shared folder, naming itself in
// `text`: the server keeps its lock, and the root folder's lock of this computer never
// sees it. Without a text it only tries the lock, as a copy would.
class OtherComputersLock {
public:
  explicit OtherComputersLock(const QString& path, const QByteArray& text = {}) {
    descriptor_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    locked_ = descriptor_ >= 0 && ::fcntl(descriptor_, F_OFD_SETLK, &lock) == 0;
    if (locked_ && !text.isEmpty())
      locked_ = ::write(descriptor_, text.constData(), size_t(text.size())) == text.size();
  }
  ~OtherComputersLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  OtherComputersLock(const OtherComputersLock&) = delete;
  OtherComputersLock& operator=(const OtherComputersLock&) = delete;

  bool locked() const { return locked_; }

private:
  int descriptor_ = -1;
  bool locked_ = false;
};
