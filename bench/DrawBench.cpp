// The draw's hot paths on a full game: checking a number, cancelling one, loading the
// preparation lists. The textual check is the plain form the draw screen describes, run
// here only to give the engine's speed a measure.
#include "Cards90.h"
#include "TextualCheck90.h"
#include "draw/EchangeData.h"
#include "draw/TirageEngine.h"
#include "games/CardState.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "shell/Services.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>

namespace {

constexpr int kCardsInPlay = 11200;
constexpr int kAlreadyDrawn = 30;

const QStringList& fullGame() {
  static const QStringList lines = cards90::randomGame(kCardsInPlay, 2024);
  return lines;
}

std::mt19937 random(7);
int uniform(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); }

void drawSome(draw::TirageEngine& engine) {
  engine.reset();
  while (engine.drawnCount() < kAlreadyDrawn)
    engine.drawRandom();
}

// One random number accepted: the check of every card it touches, the re-draw rule, marking.
void BM_Check90(benchmark::State& state) {
  draw::TirageEngine engine(fullGame(), uniform);
  drawSome(engine);
  for (auto _ : state) {
    if (engine.drawnCount() == 89) {
      state.PauseTiming();
      drawSome(engine);
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(engine.drawRandom());
  }
}
BENCHMARK(BM_Check90)->Unit(benchmark::kMicrosecond);

// The same number checked the textual way: every card line split and counted.
void BM_Check90Textual(benchmark::State& state) {
  TextualCheck90 textual(fullGame());
  for (int n = 1; n <= kAlreadyDrawn; ++n)
    textual.mark(draw::twoDigits(n * 3));
  for (auto _ : state)
    benchmark::DoNotOptimize(textual.check(QStringLiteral("44")));
}
BENCHMARK(BM_Check90Textual)->Unit(benchmark::kMicrosecond);

// 89 numbers out, one cancelled: the other 88 are replayed.
void BM_CancelReplay90(benchmark::State& state) {
  draw::TirageEngine engine(fullGame(), uniform);
  for (int n = 1; n <= 89; ++n)
    engine.drawChosen(n);
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine.cancel(45));
    state.PauseTiming();
    engine.drawChosen(45);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CancelReplay90)->Unit(benchmark::kMillisecond);

// A full automatic game (10,000 cards and 200 sheets of six) read into the preparation lists.
void BM_LoadPreparation(benchmark::State& state) {
  QTemporaryDir dir;
  const ShellServices services("Eng", "ZWK", dir.path());
  QDir().mkpath(services.gamesFolder());
  std::vector<platform::Record> records;
  platform::Record header(games::tcarte::layout());
  header.setText(games::tcarte::LgnCarte, u"00000");
  records.push_back(header);
  for (int i = 1; i <= kCardsInPlay; ++i) {
    platform::Record card(games::tcarte::layout());
    card.setText(games::tcarte::LgnCarte, fullGame()[i - 1]);
    games::setCardState(card, i % 3 ? games::CardState::InPlay : games::CardState::OutOfPlay);
    records.push_back(card);
  }
  platform::RecordFile(services.gamesFolder() + "Loto.dat", games::tcarte::layout()).create(records);
  draw::EchangeData data(services, services);
  for (auto _ : state)
    benchmark::DoNotOptimize(data.load("Loto.dat", nullptr));
}
BENCHMARK(BM_LoadPreparation)->Unit(benchmark::kMillisecond);

// Prints the runs as usual and keeps their times for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      nanoseconds[run.benchmark_name()] =
          run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
  }
  std::map<std::string, double> nanoseconds;
};

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto engine = reporter.nanoseconds.find("BM_Check90");
  const auto textual = reporter.nanoseconds.find("BM_Check90Textual");
  if (engine != reporter.nanoseconds.end() && textual != reporter.nanoseconds.end() && engine->second > 0)
    std::printf("BM_Check90Textual / BM_Check90: %.0fx (target: at least 100x)\n",
                textual->second / engine->second);
  benchmark::Shutdown();
}
