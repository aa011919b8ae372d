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
  games::manual::GameImage full(
      games::creatirext::manualGameBytes(games::gamefile::GameType::Loto, false, "05/03/2025", random));
  for (int n = 1; n < games::gamefile::kCards; ++n)
    enterCard(full, n, n, lotoCells(n % 7));
  games::manual::CardEntry card;
  card.number = games::gamefile::kCards;
  card.cells = lotoCells(3);
  card.date = QStringLiteral("05/03/2025 20:00:00");
  for (auto _ : state) {
    state.PauseTiming();
    if (!full.save(path)) state.SkipWithError("setup failed");
    state.ResumeTiming();
    const games::manual::GameImage before = games::manual::GameImage::read(path);
    benchmark::DoNotOptimize(games::manual::hasSameCard(before, card.cells));
    games::manual::GameImage after;
    if (games::manual::writeSlot(path, card, true, &after) != games::manual::WriteResult::Written)
      state.SkipWithError("write");
    benchmark::DoNotOptimize(games::manual::listLines(after, 3));
    benchmark::DoNotOptimize(games::creatirext::ProchainNumCarteMan(after));
  }
}
BENCHMARK(BM_AddOneCardToAFullManualGame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
