// The crash test's helper: runs one writing operation over and over, alternating its two
// versions, until the test kills it. "ready" on its output says the loop has begun.
#include "WriteOperations.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) return 2;
  const QString operation = QString::fromLocal8Bit(argv[1]);
  const QString folder = QString::fromLocal8Bit(argv[2]);
  std::puts("ready");
  std::fflush(stdout);
  for (int version = 1;; version ^= 1)
    if (!killtest::run(operation, folder, version)) return 1;
}
