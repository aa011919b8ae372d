#pragma once

#include <cstdint>
#include <functional>

// Where the card generators take their draws from. Production uses LcgRandom; tests
// give a scripted source so that every retry path can be reached on purpose.
class RandomSource {
public:
  virtual ~RandomSource() = default;
  // A uniform draw in [0, n), n > 0.
  virtual int below(int n) = 0;
  // Called where the generators ask for fresh entropy.
  virtual void reseed() = 0;
  // A uniform draw in [low, high), high > low.
  int between(int low, int high) { return low + below(high - low); }
};

// The 32-bit linear congruential generator the generators were designed around.
// Reseeding takes the high-resolution clock and mixes in the previous state, and never
// lands on the seed of the previous reseed, so two reseeds within one clock tick
// cannot replay the same draws.
class LcgRandom final : public RandomSource {
public:
  using Clock = std::function<std::uint64_t()>;
  // `clock` defaults to the steady clock in nanoseconds; the generator seeds itself once.
  explicit LcgRandom(Clock clock = {});

  int below(int n) override {
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<int>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(n)) >> 32);
  }
  void reseed() override;

  std::uint32_t seed() const { return seed_; }

private:
  Clock clock_;
  std::uint32_t seed_ = 0;
  std::uint32_t lastReseed_ = 0;
};

// The program's generator, seeded once on first use.
RandomSource& systemRandom();
