#pragma once

#include "draw/DrawTimer.h"

#include <functional>

// A draw timer whose pauses run when the test says so (`fire`); `due` is the last pause asked.
class StepTimer : public draw::DrawTimer {
public:
  void start(int milliseconds, std::function<void()> timeout) override {
    due = milliseconds;
    timeout_ = std::move(timeout);
  }
  void stop() override { timeout_ = {}; }
  bool isActive() const override { return static_cast<bool>(timeout_); }
  void fire() {
    auto timeout = std::move(timeout_);
    timeout_ = {};
    timeout();
  }
  int due = -1;

private:
  std::function<void()> timeout_;
};
