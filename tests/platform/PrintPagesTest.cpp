/*
 * Checks the print dialog's page logic: pageRangesOf turns the typed field into 1-based ranges or
 * no value, and pagesToPrint expands a PageChoice over a document into 0-based pages in print
 * order.
 */
#include "platform/PrintPages.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(PrintPagesTest, ThePagesFieldTakesNumbersAndRangesSplitByCommas) {
  const struct {
    const char* text;
    std::optional<PageRanges> ranges;
  } cases[] = {
      {"2", PageRanges{{2, 2}}},   {"1,3", PageRanges{{1, 1}, {3, 3}}},
      {"3-4", PageRanges{{3, 4}}}, {" 1 , 3 - 4 ", PageRanges{{1, 1}, {3, 4}}},
      {"", std::nullopt},          {"0", std::nullopt},
      {"4-3", std::nullopt},       {"1,,3", std::nullopt},
      {"1-2-3", std::nullopt},     {"a", std::nullopt},
      {"-2", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pageRangesOf(QString::fromLatin1(c.text)), c.ranges) << c.text;
}

namespace {

// The defaults are all pages, forward, one copy, collated, so each case names only what differs.
PageChoice choice(PageRanges ranges, PageChoice::Set set = PageChoice::Set::All, bool reverse = false,
                  int copies = 1, bool collate = true) {
  PageChoice made;
  made.ranges = std::move(ranges);
  made.set = set;
  made.reverse = reverse;
  made.copies = copies;
  made.collate = collate;
  return made;
}

} // namespace

TEST(PrintPagesTest, TheChoiceGivesThePagesInPrintOrder) {
  using Set = PageChoice::Set;
  const struct {
    PageChoice choice;
    std::vector<int> pages; // from 0
  } cases[] = {
      {choice({}), {0, 1, 2, 3, 4}},
      {choice({{1, 1}, {3, 3}}), {0, 2}},
      {choice({{3, 4}}), {2, 3}},
      // Past the end left out, a page named twice sent once.
      {choice({{4, 9}, {2, 2}, {2, 4}}), {3, 4, 1, 2}},
      {choice({{7, 8}}), {}},
      {choice({}, Set::Odd), {0, 2, 4}},
      {choice({{2, 5}}, Set::Even), {1, 3}},
      {choice({{1, 3}}, Set::All, true), {2, 1, 0}},
      {choice({{1, 2}}, Set::All, false, 2), {0, 1, 0, 1}},
      {choice({{1, 2}}, Set::All, false, 2, false), {0, 0, 1, 1}},
  };
  // The document has 5 pages. {{1, 2}} with two copies gives 0, 1, 0, 1 collated, and 0, 0, 1, 1
  // when not collated.
  for (const auto& c : cases)
    EXPECT_EQ(pagesToPrint(c.choice, 5), c.pages) << testing::PrintToString(c.pages);
}
