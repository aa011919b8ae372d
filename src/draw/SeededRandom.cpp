/*
 * Builds a random source around one shared generator seeded from the device, answering 0 to bound
 * - 1.
 */
#include "draw/SeededRandom.h"

#include <memory>
#include <random>

namespace draw {

DrawEngine::RandomSource seededRandom() {
  auto generator = std::make_shared<std::mt19937>(std::random_device{}());
  return [generator](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(*generator); };
}

} // namespace draw
