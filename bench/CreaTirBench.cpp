// Creating automatic games: the generators alone, then whole games written and flushed
// to disk beside the floor of writing as many bytes in one go.
#include "games/CardGenerators.h"
#include "games/CreaTirExt.h"
#include "platform/AtomicFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kLotoBytes = games::gamefile::kLotoRecords * 573;
constexpr int kBingoBytes = games::gamefile::kBingoRecords * 573;

// 10,001 cards (the header's included) and 200 sheets, unique by their keys, no I/O.
void BM_GenerateLotoGame(benchmark::State& state) {
  LcgRandom random;
  for (auto _ : state) {
    games::cardgen::CardKeys keys;
    keys.reserve(games::gamefile::kLotoRecords);
    for (int number = 0; number <= games::gamefile::kCards; ++number)
      benchmark::DoNotOptimize(games::cardgen::LignLo(random, keys, number));
    for (int sheet = 0; sheet < games::gamefile::kSheets; ++sheet)
      benchmark::DoNotOptimize(games::cardgen::CreaPlch(random, keys));
  }
}
BENCHMARK(BM_GenerateLotoGame)->Unit(benchmark::kMillisecond);

void createAuto(benchmark::State& state, games::gamefile::GameType type) {
  QTemporaryDir dir;
  LcgRandom random;
  const QString path = dir.filePath(QStringLiteral("game.dat"));
  for (auto _ : state)
    if (!games::creatirext::createAutoGame(path, type, false, QStringLiteral("05/03/2025"), random))
      state.SkipWithError("creation failed");
}
void BM_CreateAutoLoto(benchmark::State& state) { createAuto(state, games::gamefile::GameType::Loto); }
void BM_CreateAutoBingo(benchmark::State& state) { createAuto(state, games::gamefile::GameType::Bingo); }
BENCHMARK(BM_CreateAutoLoto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateAutoBingo)->Unit(benchmark::kMillisecond);

// The same bytes as a loto (first) or bingo game, written, flushed and renamed at once.
void BM_WriteFloor(benchmark::State& state) {
  QTemporaryDir dir;
  const QByteArray bytes(static_cast<qsizetype>(state.range(0)), 'x');
  const QString path = dir.filePath(QStringLiteral("game.dat"));
  for (auto _ : state)
    if (!platform::replaceFile(path, bytes)) state.SkipWithError("write failed");
}
BENCHMARK(BM_WriteFloor)->Arg(kLotoBytes)->Arg(kBingoBytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
