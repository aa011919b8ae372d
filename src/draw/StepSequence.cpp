/*
 * Runs queued steps in order on the event loop. Actions run inline, pauses hand control to the
 * shared timer, and waits give their starter a resume callback. Each pause or wait raises a
 * generation counter, so a callback from a cancelled or superseded wait is ignored.
 */
#include "draw/StepSequence.h"

#include <memory>

namespace draw {

StepSequence& StepSequence::then(std::function<void()> action) {
  steps_.push_back({std::move(action), -1, {}});
  return *this;
}

StepSequence& StepSequence::pause(int milliseconds) {
  steps_.push_back({{}, std::max(0, milliseconds), {}});
  return *this;
}

StepSequence& StepSequence::waitFor(std::function<void(Resume)> start) {
  steps_.push_back({{}, -1, std::move(start)});
  return *this;
}

void StepSequence::run() {
  if (running_) return;
  running_ = true;
  next();
}

void StepSequence::cancel() {
  steps_.clear();
  timer_.stop();
  ++generation_;
  running_ = false;
}

void StepSequence::resume(unsigned generation) {
  if (generation != generation_ || !running_) return;
  ++generation_;
  next();
}

void StepSequence::next() {
  while (!steps_.empty()) {
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.action) {
      step.action();
      if (!running_) return; // the action cancelled the list
      continue;
    }
    // The timer or resume callback captures this generation; cancel or any later step makes it
    // stale.
    const unsigned generation = ++generation_;
    if (step.pauseMs >= 0) {
      timer_.start(step.pauseMs, [this, generation] { resume(generation); });
      return;
    }
    // A step that resumes within its own start goes straight on, without recursion.
    auto starting = std::make_shared<bool>(true);
    auto resumedAtOnce = std::make_shared<bool>(false);
    step.start([this, generation, starting, resumedAtOnce] {
      // A resume that comes during start only sets a flag, and the loop goes on instead of
      // recursing into next.
      if (*starting)
        *resumedAtOnce = generation == generation_;
      else
        resume(generation);
    });
    *starting = false;
    if (!*resumedAtOnce) return;
  }
  running_ = false;
}

} // namespace draw
