// The main of the benchmarks that need widgets: an offscreen QApplication in a temporary home.
#include "support/TemporaryHome.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  TemporaryHome home;
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
