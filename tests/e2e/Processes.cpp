#include "Processes.h"

#include <QFile>
#include <QFileInfo>
#include <QVersionNumber>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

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

namespace {

// A server, compositor or program that ended before the session did is most often why the test
// failed (a black desk, no window): says how it ended and the last it wrote to its error output.
void reportEarlyEnd(QProcess& process) {
  if (!::testing::Test::HasFailure()) return;
  const QString how = process.exitStatus() == QProcess::CrashExit
                          ? QStringLiteral("crashed (signal %1)").arg(process.exitCode())
                          : QStringLiteral("exited with code %1").arg(process.exitCode());
  const QStringList lines = QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'));
  fprintf(stderr, "%s ended before the test did: %s\n%s\n",
          qPrintable(QFileInfo(process.program()).fileName()), qPrintable(how),
          qPrintable(lines.mid(std::max<qsizetype>(0, lines.size() - 40)).join(QLatin1Char('\n'))));
}

} // namespace

void stopProcess(std::unique_ptr<QProcess>& process) {
  if (!process) return;
  process->waitForFinished(0); // takes note of an end the test's loop has not heard of yet
  if (process->state() == QProcess::NotRunning) {
    if (process->error() != QProcess::FailedToStart) reportEarlyEnd(*process);
    return;
  }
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

void throughXwayland(QProcessEnvironment& environment, const QString& waylandSocket,
                     const QString& x11Display) {
  environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
  environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket);
  environment.insert(QStringLiteral("DISPLAY"), x11Display);
  if (QVersionNumber::fromString(QString::fromLatin1(qVersion())) < QVersionNumber(6, 8, 2))
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  else
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
}

} // namespace e2e
