// Reading a whole game file, and changing one card of it against the floor of any safe
// change: one record written and flushed in place, and its journal written and flushed.
#include "Medians.h"
#include "games/CardState.h"
#include "games/TCarte.h"
#include "platform/DiskSync.h"
#include "platform/RecordFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kGameRecords = 11201;
constexpr int kRepetitions = 15;

// A game file of empty card records in a folder of its own.
struct EmptyGame {
  EmptyGame() {
    file.create(std::vector<platform::Record>(kGameRecords, platform::Record(games::tcarte::layout())));
  }
  QTemporaryDir dir;
  platform::RecordFile file{dir.filePath("game.dat"), games::tcarte::layout()};
};

// Card 42 in play and out of it, in turn, so that every commit changes it.
platform::Record cardInState(int turn) {
  platform::Record card(games::tcarte::layout());
  games::setCardState(card, turn % 2 ? games::CardState::InPlay : games::CardState::OutOfPlay);
  return card;
}

void BM_CommitOneCardInAFullGame(benchmark::State& state) {
  const EmptyGame game;
  int turn = 0;
  for (auto _ : state)
    if (!game.file.write(42, cardInState(++turn))) state.SkipWithError("not written");
}
BENCHMARK(BM_CommitOneCardInAFullGame)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// What no safe change can go below: the record's old bytes written and flushed to a file
// beside the game, then the record written and flushed in place.
void BM_FloorRecordAndJournalFlushed(benchmark::State& state) {
  const EmptyGame game;
  QFile file(game.file.path());
  if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) state.SkipWithError("no game");
  int turn = 0;
  for (auto _ : state) {
    QFile journal(game.file.path() + "-journal");
    const QByteArray record = cardInState(++turn).bytes();
    if (!journal.open(QIODevice::WriteOnly | QIODevice::Truncate) || journal.write(record) != record.size() ||
        !platform::flushToDisk(journal) || !file.seek(42 * record.size()) ||
        file.write(record) != record.size() || !platform::flushToDisk(file))
      state.SkipWithError("not written");
  }
}
BENCHMARK(BM_FloorRecordAndJournalFlushed)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void BM_ReadWholeGameFile(benchmark::State& state) {
  const EmptyGame game;
  for (auto _ : state)
    benchmark::DoNotOptimize(game.file.readAll());
}
BENCHMARK(BM_ReadWholeGameFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double commit = reporter.median("BM_CommitOneCardInAFullGame");
  const double floor = reporter.median("BM_FloorRecordAndJournalFlushed");
  if (commit > 0 && floor > 0)
    printFigure("commit of one card in a full game, times the floor", commit / floor, "x", "within 3x",
                commit <= 3 * floor);
  return 0;
}
