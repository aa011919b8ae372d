#pragma once

#include "draw/DrawTimer.h"

#include <deque>
#include <functional>

// A list of steps run in turn on the event loop: actions, pauses on a timer, and steps
// that start something (a sound) and resume the list when it has ended. It stands where a
// busy wait would otherwise hold the screen.
namespace draw {

class StepSequence {
public:
  explicit StepSequence(DrawTimer& timer) : timer_(timer) {}

  using Resume = std::function<void()>;
  StepSequence& then(std::function<void()> action);
  StepSequence& pause(int milliseconds);
  // `start` receives the call that resumes the list; it may call it at once.
  StepSequence& waitFor(std::function<void(Resume)> start);

  // Runs the steps queued so far until the first wait; the rest follows as waits end.
  void run();
  // Drops every step still queued; a wait under way resumes nothing.
  void cancel();
  bool running() const { return running_; }

private:
  struct Step {
    std::function<void()> action;
    int pauseMs = -1;
    std::function<void(Resume)> start;
  };
  void next();
  void resume(unsigned generation);

  DrawTimer& timer_;
  std::deque<Step> steps_;
  bool running_ = false;
  unsigned generation_ = 0; // tells a stale resume from the one of the current wait
};

} // namespace draw
