// Adding one card to a manual game whose other 9,999 slots hold cards: the duplicate
// scan, the write, the list refresh and the next number, as the entry window does them.
#include "games/CreaTirExt.h"
#include "games/ManualGame.h"
#include "platform/AtomicFile.h"
#include "support/ManualCards.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_AddOneCardToAFullManualGame(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("game.dat"));
  LcgRandom random;
  manual::GameImage full(creatirext::manualGameBytes(gamefile::GameType::Loto, false, "05/03/2025", random));
  for (int n = 1; n < gamefile::kCards; ++n)
    enterCard(full, n, n, lotoCells(n % 7));
  manual::CardEntry card;
  card.number = gamefile::kCards;
  card.cells = lotoCells(3);
  card.date = QStringLiteral("05/03/2025 20:00:00");
  for (auto _ : state) {
    state.PauseTiming();
    if (!full.save(path)) state.SkipWithError("setup failed");
    state.ResumeTiming();
    const manual::GameImage before = manual::GameImage::read(path);
    benchmark::DoNotOptimize(manual::hasSameCard(before, card.cells));
    manual::GameImage after;
    if (manual::writeSlot(path, card, true, &after) != manual::WriteResult::Written)
      state.SkipWithError("write");
    benchmark::DoNotOptimize(manual::listLines(after, 3));
    benchmark::DoNotOptimize(creatirext::ProchainNumCarteMan(after));
  }
}
BENCHMARK(BM_AddOneCardToAFullManualGame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
