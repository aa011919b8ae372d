// Reading and rewriting a whole game-sized file of card records.
#include "games/TCarte.h"
#include "platform/RecordFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kGameRecords = 11201;

void BM_CommitOneRecordInAGameFile(benchmark::State& state) {
  QTemporaryDir dir;
  platform::RecordFile file(dir.filePath("game.dat"), games::tcarte::layout());
  file.create(std::vector<platform::Record>(kGameRecords, platform::Record(games::tcarte::layout())));
  platform::Record card(games::tcarte::layout());
  card.setText(games::tcarte::EtatCarte, u"E");
  for (auto _ : state)
    benchmark::DoNotOptimize(file.write(42, card));
}
BENCHMARK(BM_CommitOneRecordInAGameFile)->Unit(benchmark::kMillisecond);

void BM_ReadWholeGameFile(benchmark::State& state) {
  QTemporaryDir dir;
  platform::RecordFile file(dir.filePath("game.dat"), games::tcarte::layout());
  file.create(std::vector<platform::Record>(kGameRecords, platform::Record(games::tcarte::layout())));
  for (auto _ : state)
    benchmark::DoNotOptimize(file.readAll());
}
BENCHMARK(BM_ReadWholeGameFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
