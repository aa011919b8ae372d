// The draw screen of a full game (11,200 cards in play): from an accepted number to the
// board, the drawn numbers and the winner lists painted, with nothing animated or spoken.
#include "Cards90.h"
#include "draw/DrawScreens.h"
#include "draw/windows/Tirage.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/SettingsStore.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <numeric>
#include <random>

namespace {

constexpr int kScreenCards = 11200;

void BM_NumberToScreen(benchmark::State& state) {
  QTemporaryDir dir;
  ShellServices services("Eng", "ZWK", dir.path());
  for (const char* name : {"AnimCpt", "SonTirNm", "LectNm", "PleinEcr"})
    EcrireValeurReg(QString::fromLatin1(name), QStringLiteral("N"));
  shell::settings::FullCardScreenEffect.write(false);
  draw::DrawStart start;
  start.cardLines = cards90::randomGame(kScreenCards, 2024);
  start.gamePath = dir.filePath("Loto.dat");
  TfrmTirage window(services, start);
  window.show();
  QApplication::processEvents();
  std::mt19937 random(7);
  std::vector<int> order(90);
  std::iota(order.begin(), order.end(), 1);
  std::size_t next = order.size();
  for (auto _ : state) {
    if (next == order.size()) {
      state.PauseTiming();
      window.controller().reset();
      std::shuffle(order.begin(), order.end(), random);
      next = 0;
      state.ResumeTiming();
    }
    window.controller().requestChosen(order[next++], draw::DrawSource::Typed);
    window.repaint();
    QApplication::processEvents();
  }
  if (window.announcing()) state.SkipWithError("the announcement did not end");
}
BENCHMARK(BM_NumberToScreen)->Unit(benchmark::kMillisecond);

} // namespace
