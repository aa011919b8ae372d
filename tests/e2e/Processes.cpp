#include "Processes.h"

#include <QFile>

namespace e2e {

std::unique_ptr<QProcess> startProcess(const QString& program, const QStringList& arguments,
                                       const QProcessEnvironment& environment) {
  auto process = std::make_unique<QProcess>();
  process->setProcessEnvironment(environment);
  process->setProgram(program);
  process->setArguments(arguments);
  process->start();
  process->waitForStarted(10000);
  return process;
}

void stopProcess(std::unique_ptr<QProcess>& process) {
  if (!process || process->state() == QProcess::NotRunning) return;
  process->terminate();
  if (!process->waitForFinished(5000)) {
    process->kill();
    process->waitForFinished(5000);
  }
}

QString fileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace e2e
