/*
 * Turns the print dialog's Pages text into ranges, then into the 0-based page indexes sent to the
 * printer. Pages are taken from the ranges and filtered by odd or even, duplicates are dropped,
 * the order may be reversed, and copies are made last, so the copies repeat the reversed order.
 */
#include "platform/PrintPages.h"

#include <QStringList>

#include <algorithm>

namespace platform {

namespace {

// A number of 1 or more, with spaces around it ignored. An empty part, such as the end of "3-",
// gives none, and that refuses the whole text.
std::optional<int> pageNumber(const QString& text) {
  bool ok = false;
  const int number = text.trimmed().toInt(&ok);
  if (!ok || number < 1) return std::nullopt;
  return number;
}

} // namespace

std::optional<PageRanges> pageRangesOf(const QString& text) {
  if (text.trimmed().isEmpty()) return std::nullopt;
  PageRanges ranges;
  for (const QString& item : text.split(u',')) {
    const QStringList ends = item.split(u'-');
    if (ends.size() > 2) return std::nullopt;
    const auto first = pageNumber(ends.front());
    const auto last = pageNumber(ends.back());
    if (!first || !last || *last < *first) return std::nullopt;
    ranges.emplace_back(*first, *last);
  }
  return ranges;
}

// Pages come in the order the ranges name them, not sorted: "3-4,1" on a 5-page document gives 2,
// 3, 0.
std::vector<int> pagesToPrint(const PageChoice& choice, int pageCount) {
  std::vector<bool> taken(std::size_t(std::max(pageCount, 0)), false);
  std::vector<int> pages;
  const auto take = [&](int number) {
    if (number < 1 || number > pageCount || taken[std::size_t(number - 1)]) return;
    if ((choice.set == PageChoice::Set::Odd && number % 2 == 0) ||
        (choice.set == PageChoice::Set::Even && number % 2 == 1))
      return;
    taken[std::size_t(number - 1)] = true;
    pages.push_back(number - 1);
  };
  if (choice.ranges.empty())
    for (int number = 1; number <= pageCount; ++number)
      take(number);
  for (const auto& [first, last] : choice.ranges)
    for (int number = first; number <= std::min(last, pageCount); ++number)
      take(number);
  if (choice.reverse) std::reverse(pages.begin(), pages.end());
  const int copies = std::max(choice.copies, 1);
  std::vector<int> sent;
  sent.reserve(pages.size() * std::size_t(copies));
  // Pages {0,1,2} with 2 copies give 0,1,2,0,1,2 when collated and 0,0,1,1,2,2 otherwise.
  if (choice.collate)
    for (int copy = 0; copy < copies; ++copy)
      sent.insert(sent.end(), pages.begin(), pages.end());
  else
    for (int page : pages)
      sent.insert(sent.end(), std::size_t(copies), page);
  return sent;
}

} // namespace platform
