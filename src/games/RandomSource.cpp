/*
 * Seeds the linear congruential generator from a clock and keeps one shared generator for the
 * program. The clock falls back to the steady clock when none is given.
 */
#include "games/RandomSource.h"

#include <chrono>

LcgRandom::LcgRandom(Clock clock) : clock_(std::move(clock)) {
  if (!clock_)
    clock_ = [] {
      return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                            std::chrono::steady_clock::now().time_since_epoch())
                                            .count());
    };
  reseed();
}

void LcgRandom::reseed() {
  const std::uint64_t ticks = clock_();
  // The 64-bit tick count is folded to 32 bits by XOR of its halves, then XORed with a draw that
  // advances the current state.
  const auto counter = static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32);
  std::uint32_t next = counter ^ static_cast<std::uint32_t>(below(0x7FFFFFFF));
  // The same tick and a draw that happens to repeat would restart the last sequence.
  if (next == lastReseed_) next = next * 134775813u + 1u;
  seed_ = lastReseed_ = next;
}

RandomSource& systemRandom() {
  // Constructed, and so seeded, on the first call.
  static LcgRandom random;
  return random;
}
