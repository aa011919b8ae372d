#pragma once

#include "games/RandomSource.h"

#include <gtest/gtest.h>

#include <vector>

// Replays draws given in advance, so a test can make a generator repeat a card or a sheet.
class ScriptedRandom : public RandomSource {
public:
  explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
  int below(int n) override {
    if (at_ >= draws_.size()) {
      ADD_FAILURE() << "the script ran out of draws";
      return 0;
    }
    const int value = draws_[at_++];
    EXPECT_LT(value, n) << "scripted draw " << at_ - 1 << " is out of range";
    return value;
  }
  void reseed() override {}
  bool finished() const { return at_ == draws_.size(); }

private:
  std::vector<int> draws_;
  std::size_t at_ = 0;
};

// A deterministic generator that keeps what it answered, to build scripts from real draws.
class RecordingRandom : public RandomSource {
public:
  explicit RecordingRandom(std::uint64_t start) : lcg_([t = start]() mutable { return t += 104729; }) {}
  int below(int n) override { return recorded_.emplace_back(lcg_.below(n)); }
  void reseed() override { lcg_.reseed(); }
  // The draws answered since the last take.
  std::vector<int> take() { return std::exchange(recorded_, {}); }

private:
  LcgRandom lcg_;
  std::vector<int> recorded_;
};

inline std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
