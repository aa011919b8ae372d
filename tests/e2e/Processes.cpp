#include "Processes.h"

#include <QFile>

namespace e2e {

int patient(int quietMs) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kPellandraSlowness = 8;
#else
  constexpr int kPellandraSlowness = 4;
#endif
  return quietMs * kPellandraSlowness;
}

std::unique_ptr<QProcess> startProcess(const QString& program, const QStringList& arguments,
                                       const QProcessEnvironment& environment) {
  auto process = std::make_unique<QProcess>();
  process->setProcessEnvironment(environment);
  process->setProgram(program);
  process->setArguments(arguments);
  process->start();
  process->waitForStarted(patient(10000));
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
