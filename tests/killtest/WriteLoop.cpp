// The crash test's helper, a copy of the program in two ways. "<operation> <folder>": holds
// the data root's lock as the program does (its temporaries outside the root noted there), then
// runs one writing operation over and over,
// alternating its two versions, until the test kills it; "ready" on its output says the
// loop has begun. "start <folder>": a second copy starting up, which clears what killed
// writes left unless another copy holds the lock (it then ends with 3, touching nothing).
#include "WriteOperations.h"

#include "platform/DataRootLock.h"
#include "platform/InterruptedWrites.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const QString operation = QString::fromLocal8Bit(argv[1]);
  const QString folder = QString::fromLocal8Bit(argv[2]);
  // A PDF's text needs the fonts of a GUI application.
  const auto app = operation == u"pdf" ? std::make_unique<QGuiApplication>(argc, argv)
                                       : std::make_unique<QCoreApplication>(argc, argv);
  platform::DataRootLock lock(killtest::dataRoot(folder));
  if (lock.acquire() != platform::DataRootLock::Outcome::Held) return 3;
  if (operation == u"start") {
    platform::finishInterruptedWrites(killtest::dataRoot(folder));
    return 0;
  }
  // As the program does once it holds the data root.
  platform::noteTemporariesOutside(killtest::dataRoot(folder));
  std::puts("ready");
  std::fflush(stdout);
  for (int version = 1;; version ^= 1)
    if (!killtest::run(operation, folder, version)) return 1;
}
