#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// The hall's print service for a test: a cupsd of its own, its configuration, queues and spool
// in a temporary folder, listening on 127.0.0.1 only, with two printers of PDF files there:
// "HallA4" (A4, the default) and "HallLetter" (US Letter), both leaving 4.2 mm of every side
// white. The program reaches it through CUPS_SERVER, set while the service lives.
class PrivateCups {
public:
  PrivateCups();
  ~PrivateCups();
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  bool started() const { return daemon_ && daemon_->state() == QProcess::Running; }
  // Why it did not start: cupsd's own words.
  QString failure() const;
  // The PDF the queue writes a job to, once it has written it whole; empty when none came.
  QString waitForPrint(const QString& queue, int timeoutMs = 20000) const;
  QString output(const QString& queue) const;
  // The queue takes no more jobs, as a printer its owner closed; false when it could not be told.
  bool refuseJobs(const QString& queue) const;
  // The service goes, as when the print server is stopped or the network cable pulled.
  void stop();

private:
  QTemporaryDir folder_;
  std::unique_ptr<QProcess> daemon_;
  QByteArray previousServer_;
  bool hadServer_ = false;
};
