#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Another copy of the program on a data root, in a process of its own, holding the root's
// lock as the program does until it is stopped or killed.
class LockHolder {
public:
  explicit LockHolder(const QString& root, QStringList options = {}) {
    process_.start(QStringLiteral(PELLANDRA_LOCK_HOLDER), options << root);
    if (process_.waitForReadyRead(30000)) answer_ = process_.readLine().trimmed();
  }
  ~LockHolder() { stop(); }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  // What its lock answered: "held", "elsewhere" or "unwritable".
  const QByteArray& answer() const { return answer_; }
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
  QProcess process_;
  QByteArray answer_;
  qint64 pid_ = 0;
};
