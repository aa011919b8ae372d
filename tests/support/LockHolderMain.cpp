// A copy of the program cut down to its hold on a data root, for the tests that need a
// second living copy: it takes the lock of the root it is given ("--no-file-locks": as on a
// file system that takes no lock), says on its output what that answered ("held",
// "elsewhere", "unwritable"), and keeps the lock until its input ends or it is killed.
#include "platform/DataRootLock.h"
#include "platform/WriteFaults.h"

#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList arguments = app.arguments().mid(1);
  if (arguments.removeAll(QStringLiteral("--no-file-locks"))) platform::failFileLocksWith(ENOLCK);
  if (arguments.size() != 1) return 2;
  platform::DataRootLock lock(arguments.front());
  using Outcome = platform::DataRootLock::Outcome;
  const Outcome outcome = lock.acquire();
  std::puts(outcome == Outcome::Held ? "held" : outcome == Outcome::Elsewhere ? "elsewhere" : "unwritable");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  return 0;
}
