#pragma once

#include "platform/windows/AnimatedLabel.h"

// Runs a rolling label's steps until it has settled, as its timer would; the bound makes a
// label that never settles fail its test instead of hanging it.
inline void settleRoll(platform::AnimatedLabel* label) {
  for (int step = 0; step < 100 && label->isRunning(); ++step)
    label->advance();
}
