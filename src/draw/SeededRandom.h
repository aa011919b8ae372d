#pragma once

#include "draw/DrawEngine.h"

namespace draw {

// A draw screen's random numbers: one generator, seeded once per screen.
DrawEngine::RandomSource seededRandom();

} // namespace draw
