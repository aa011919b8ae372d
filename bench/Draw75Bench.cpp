// The 75-ball check: a full bingo game in play with two patterns, one random number
// accepted at a time (the re-draw rule's look-ahead included).
#include "Cards75.h"
#include "draw/Tirage75Engine.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kCards75InPlay = 10000;
constexpr int kAlready75Drawn = 30;

void drawSome75(draw::Tirage75Engine& engine) {
  engine.reset();
  while (engine.drawnCount() < kAlready75Drawn)
    engine.drawRandom();
}

void BM_Check75(benchmark::State& state) {
  static const QStringList game = cards75::randomGame(kCards75InPlay, 75);
  namespace pt = draw::tmasque;
  const pt::Squares cross = pt::squaresFromText("W,W,B,W,W,W,W,B,W,W,B,B,B,B,B,W,W,B,W,W,W,W,B,W,W");
  const pt::Squares corners = pt::square(0, 0) | pt::square(0, 4) | pt::square(4, 0) | pt::square(4, 4);
  std::mt19937 random(11);
  draw::Tirage75Engine engine(game, cross, corners, [&random](int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random);
  });
  drawSome75(engine);
  for (auto _ : state) {
    if (engine.drawnCount() == 74) {
      state.PauseTiming();
      drawSome75(engine);
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(engine.drawRandom());
  }
}
BENCHMARK(BM_Check75)->Unit(benchmark::kMicrosecond);

} // namespace
