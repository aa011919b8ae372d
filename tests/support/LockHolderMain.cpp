// A copy of the program cut down to its hold on a data root, for the tests that need a
// second living copy: it takes the lock of the root it is given ("--no-file-locks": as on a
// file system that takes no lock), says on its output what that answered ("held",
// "elsewhere", "unwritable", "blocked"), and keeps the lock until its input ends or it is
// killed. "--start-child" then starts a program of its own, as the program starts a help
// browser, and says its process id on a second line.
#include "platform/DataRootLock.h"
#include "platform/WriteFaults.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <cerrno>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList arguments = app.arguments().mid(1);
  if (arguments.removeAll(QStringLiteral("--no-file-locks"))) platform::failFileLocksWith(ENOLCK);
  const bool startChild = arguments.removeAll(QStringLiteral("--start-child"));
  if (arguments.size() != 1) return 2;
  platform::DataRootLock lock(arguments.front());
  using Outcome = platform::DataRootLock::Outcome;
  switch (lock.acquire()) {
  case Outcome::Held: std::puts("held"); break;
  case Outcome::Elsewhere: std::puts("elsewhere"); break;
  case Outcome::Unwritable: std::puts("unwritable"); break;
  case Outcome::Blocked: std::puts("blocked"); break;
  }
  qint64 child = 0;
  if (startChild &&
      QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("600")}, QString(), &child))
    std::printf("%lld\n", child);
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  return 0;
}
