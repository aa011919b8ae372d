// From the program's start to its main loop: the main window with its start-up sequence
// and the windows created after it, on a fresh profile and on a later start.
#include "app/AppWindowOpeners.h"
#include "app/StartupInstances.h"
#include "shell/Services.h"
#include "shell/windows/Principal.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void start(const QString& appData) {
  ShellServices services(QStringLiteral("Eng"), QStringLiteral("ZWK"), appData);
  AppWindowOpeners openers(services, nullptr);
  SystemDesktopLinks desktop;
  TfrmMain frmMain(services, openers, desktop, programInstallers(services));
  std::vector<std::unique_ptr<QWidget>> instances;
  for (const StartupInstance& window : startupInstances())
    instances.push_back(window.create(services, openers));
  benchmark::DoNotOptimize(instances.size());
}

void clearSettings() {
  QSettings(QSettings::NativeFormat, QSettings::UserScope, "Dravik", "instancecartD").clear();
}

void BM_FirstStart(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir profile;
    clearSettings();
    state.ResumeTiming();
    start(profile.path());
  }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LaterStart(benchmark::State& state) {
  QTemporaryDir profile;
  clearSettings();
  start(profile.path());
  for (auto _ : state)
    start(profile.path());
}
BENCHMARK(BM_LaterStart)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
