// Adding one card to a manual game whose other 9,999 slots hold cards: the duplicate
// scan, the write, the list refresh and the next number, as the entry window does them.
#include "games/CreaTirExt.h"
#include "games/ManualGame.h"
#include "platform/AtomicFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QByteArray cellsOf(int n) {
  // Distinct valid cards: the numbers of each row move with n.
  QByteArray cells;
  for (int column = 1; column <= 9; ++column)
    for (int row = 1; row <= 3; ++row) {
      const bool filled =
          (row == 1 && column <= 5) || (row == 2 && column >= 5) ||
          (row == 3 && (column == 3 || column == 4 || column == 6 || column == 7 || column == 8));
      const int value = filled ? (column - 1) * 10 + row + (n + column) % 7 : 0;
      if (!cells.isEmpty()) cells.append(',');
      cells.append(QByteArray::number(value).rightJustified(2, '0'));
    }
  return cells;
}

void BM_AddOneCardToAFullManualGame(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("game.dat"));
  LcgRandom random;
  manual::GameImage full(creatirext::manualGameBytes(gamefile::GameType::Loto, false, "05/03/2025", random));
  for (int n = 1; n < gamefile::kCards; ++n) {
    platform::Record record = full.record(n);
    record.setTextBytes(tcarte::LgnCarte, manual::fiveDigits(n) + ',' + cellsOf(n));
    record.setTextBytes(tcarte::EtatCarte, "E");
    full.put(n, record);
  }
  manual::CardEntry card;
  card.number = gamefile::kCards;
  card.cells = cellsOf(3);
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
