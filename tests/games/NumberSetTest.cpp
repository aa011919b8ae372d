#include "games/NumberSet.h"
#include "games/GameFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Numbers on either side of the word boundary hold their own bit and no other; a card's
// cells give the set of its numbers, without its blanks and free centre.
TEST(NumberSetTest, CellsGiveTheSetOfTheirNumbers) {
  const std::vector<int> numbers{1, 9, 63, 64, 75, 90};
  NumberSet added;
  for (int n : numbers)
    added.insert(n);
  EXPECT_EQ(added.size(), 6);
  for (int n = 0; n < 128; ++n)
    EXPECT_EQ(added.contains(n), std::ranges::count(numbers, n) == 1) << n;

  const std::vector<int> cells{0, 90, games::gamefile::kFree, 1, 64, 0, 63, 9, 75, 9};
  EXPECT_EQ(NumberSet::of(cells), added);
  EXPECT_EQ(NumberSet::of(std::vector<int>{0, games::gamefile::kFree}), NumberSet{});
}
