// Adding one card to a manual game whose other 9,999 slots hold cards: the duplicate
// scan, the write, the list refresh and the next number, as the entry window does them.
#include "games/CreaTirExt.h"
#include "games/ManualGame.h"
#include "platform/AtomicFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Fifteen numbers are filled, five in each row: row 1 in columns 1-5, row 2 in columns 5-9, and
// row 3 in columns 3, 4, 6, 7 and 8. Each value stays in its column's tens, (column - 1) * 10 +
// row + 0..6. For n = 1, column 1, row 1 gives 1 + (1 + 1) % 7 = 3, written "03". The cells repeat
// when n moves by 7.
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
  games::manual::GameImage full(
      games::creatirext::manualGameBytes(games::gamefile::GameType::Loto, false, "05/03/2025", random));
  // Slots 1 to kCards - 1 are filled, which leaves slot kCards for the timed entry.
  for (int n = 1; n < games::gamefile::kCards; ++n) {
    platform::Record record = full.record(n);
    record.setTextBytes(games::tcarte::LgnCarte, games::manual::fiveDigits(n) + ',' + cellsOf(n));
    record.setTextBytes(games::tcarte::EtatCarte, "E");
    full.put(n, record);
  }
  games::manual::CardEntry card;
  card.number = games::gamefile::kCards;
  // These are card 3's cells, so the duplicate scan has a match to find.
  card.cells = cellsOf(3);
  card.date = QStringLiteral("05/03/2025 20:00:00");
  for (auto _ : state) {
    state.PauseTiming();
    // The image is saved outside the timing on every iteration, so each write meets the last slot
    // as it was before.
    if (!full.save(path)) state.SkipWithError("setup failed");
    state.ResumeTiming();
    // The timed steps follow the entry window's order: read, duplicate scan, write, list refresh,
    // next number. The last two read `after`, not the file.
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
