#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// Which pages of a document a print sends, and in what order, from what the print dialog chose.
namespace platform {

// Page numbers from 1, both ends included.
using PageRanges = std::vector<std::pair<int, int>>;

// The pages a "Pages" field names: numbers and ranges split by commas ("1,3", "3-4", "2"),
// spaces allowed; none when the text is not that, is empty, names page 0 or a range backwards.
std::optional<PageRanges> pageRangesOf(const QString& text);

struct PageChoice {
  PageRanges ranges; // empty: every page
  enum class Set { All, Odd, Even } set = Set::All;
  bool reverse = false;
  // Copies the program makes itself, where the printer does not: each page `copies` times in
  // a row, or the whole choice `copies` times when collated.
  int copies = 1;
  bool collate = true;
};

// The pages (from 0) the choice sends, in print order; pages past the end are left out, and a
// page named twice goes once.
std::vector<int> pagesToPrint(const PageChoice& choice, int pageCount);

} // namespace platform
