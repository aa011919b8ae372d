// Reading and rewriting a whole game-sized file of card records.
#include "games/TCarte.h"
#include "platform/RecordFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kGameRecords = 11201;

// A game file of empty card records in a folder of its own.
struct EmptyGame {
  EmptyGame() {
    file.create(std::vector<platform::Record>(kGameRecords, platform::Record(games::tcarte::layout())));
  }
  QTemporaryDir dir;
  platform::RecordFile file{dir.filePath("game.dat"), games::tcarte::layout()};
};

void BM_CommitOneRecordInAGameFile(benchmark::State& state) {
  const EmptyGame game;
  platform::Record card(games::tcarte::layout());
  card.setText(games::tcarte::EtatCarte, u"E");
  for (auto _ : state)
    benchmark::DoNotOptimize(game.file.write(42, card));
}
BENCHMARK(BM_CommitOneRecordInAGameFile)->Unit(benchmark::kMillisecond);

void BM_ReadWholeGameFile(benchmark::State& state) {
  const EmptyGame game;
  for (auto _ : state)
    benchmark::DoNotOptimize(game.file.readAll());
}
BENCHMARK(BM_ReadWholeGameFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
