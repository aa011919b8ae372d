/*
 * Keeps the 90-ball draw's state for each card and decides when a random number is put back. The
 * constructor indexes, for each number, the card rows that hold it, and precomputes the category
 * of every packed row count. accept() then updates only those holders and keeps per-category
 * counts whose total always equals the card count. drawRandom() asks countsWith() what the counts
 * would become and putBackRule() whether that makes too many new winners at once. cancel()
 * rebuilds the draw through clearDraw() and accept().
 */
#include "draw/TirageEngine.h"

#include <algorithm>

namespace draw {

namespace {

constexpr std::uint16_t kRowWeight[3] = {100, 10, 1};

} // namespace

Category categoryOf(int row1, int row2, int row3) {
  const int sets[7] = {row1 + row2 + row3, row1 + row2, row2 + row3, row1 + row3, row1, row2, row3};
  const Category near[3] = {Category::TLGU, Category::DLU, Category::SLU};
  const Category won[3] = {Category::TLG, Category::DL, Category::SLL};
  const int target[3] = {15, 10, 5};
  // Within each set, near is tested before won, and the first set that hits decides. Example: rows
  // 5, 5, 4 total 14, so TLGU is returned although row 1 is already a line. Rows 5, 4, 0 total 9
  // over all rows, which misses, and then rows 1+2 make 9, giving DLU.
  for (int i = 0; i < 7; ++i) {
    const int kind = i == 0 ? 0 : i < 4 ? 1 : 2;
    if (sets[i] == target[kind] - 1) return near[kind];
    if (sets[i] == target[kind]) return won[kind];
  }
  return Category::None;
}

TirageEngine::TirageEngine(const QStringList& cardLines, RandomSource random) : random_(std::move(random)) {
  cards_.reserve(static_cast<std::size_t>(cardLines.size()));
  for (const QString& line : cardLines)
    cards_.push_back(Carte90::fromLine(line));
  // The card is the outer loop, so one card's entries for a number sit next to each other;
  // countsWith() relies on this.
  for (std::size_t card = 0; card < cards_.size(); ++card)
    for (std::uint32_t row = 0; row < 3; ++row)
      for (int number = 1; number <= 90; ++number)
        if (cards_[card].rows[row].contains(number))
          holders_[static_cast<std::size_t>(number)].push_back(static_cast<std::uint32_t>(card) * 4 + row);
  // Every packed code from 0 to 999 gets its category up front, so each update is a single table
  // lookup.
  for (int code = 0; code < 1000; ++code)
    categoryTable_[static_cast<std::size_t>(code)] = categoryOf(code / 100, code / 10 % 10, code % 10);
  states_.resize(cards_.size());
  clearDraw();
}

QList<int> TirageEngine::drawnAscending() const {
  QList<int> numbers;
  for (int n = 1; n <= 90; ++n)
    if (drawn_.contains(n)) numbers.append(n);
  return numbers;
}

QStringList TirageEngine::list(Category category) const {
  QStringList numbers;
  if (!listsKept() || category == Category::None) return numbers;
  for (std::size_t card = 0; card < cards_.size(); ++card)
    if (states_[card].category == category) numbers.append(cards_[card].number);
  return numbers;
}

Category TirageEngine::categoryOfCard(int card) const {
  return listsKept() ? states_[static_cast<std::size_t>(card)].category : Category::None;
}

// The counts the cards would reach with `number` drawn too. The holder entries of one card
// are consecutive (a damaged card may hold a number on two rows).
CategoryCounts TirageEngine::countsWith(int number) const {
  CategoryCounts after = counts_;
  const std::vector<std::uint32_t>& holders = holders_[static_cast<std::size_t>(number)];
  // Example: a card at 104 (one number on row 1, four on row 3) that holds the number on row 3
  // reaches 105. In the copy it moves from SLU to SLL.
  for (std::size_t i = 0; i < holders.size();) {
    const std::uint32_t card = holders[i] / 4;
    const CardState& state = states_[card];
    std::uint16_t rows = state.rowsDrawn;
    for (; i < holders.size() && holders[i] / 4 == card; ++i)
      rows += kRowWeight[holders[i] % 4];
    --after[state.category];
    ++after[categoryTable_[rows]];
  }
  return after;
}

bool TirageEngine::putBackRule(const CategoryCounts& after) const {
  const auto grew = [&](Category c, int few) {
    // Example: if 1 card held SLL after the previous number, a number that would make 3 is put
    // back. With 4 SLL cards before, any rise is allowed.
    return baselines_[c] <= few && after[c] - baselines_[c] >= 2;
  };
  return grew(Category::SLL, 3) || grew(Category::DL, 3) || grew(Category::TLG, 2);
}

void TirageEngine::accept(int number) {
  for (std::uint32_t entry : holders_[static_cast<std::size_t>(number)]) {
    CardState& state = states_[entry / 4];
    state.rowsDrawn += kRowWeight[entry % 4];
    --counts_[state.category];
    state.category = categoryTable_[state.rowsDrawn];
    ++counts_[state.category];
  }
  drawn_.insert(number);
  order_.append(number);
  // The baseline stays zero until four numbers are in. So when the fourth number is drawn, any
  // category that would hold two cards counts as grown.
  baselines_ = listsKept() ? counts_ : CategoryCounts{};
}

DrawOutcome TirageEngine::drawRandom() {
  return drawPuttingBack(
      [this] { return pickUndrawn(random_, [this](int n) { return drawn_.contains(n); }); },
      // The first three numbers are only marked: no card can be sorted yet.
      [this](int number) { return drawnCount() >= 3 && putBackRule(countsWith(number)); },
      [this](int number) { accept(number); });
}

// A chosen number is accepted without the put-back rule.
DrawOutcome TirageEngine::drawChosen(int number) {
  return drawNumber(
      number, [this](int n) { return drawn_.contains(n); }, [this](int n) { accept(n); });
}

void TirageEngine::clearDraw() {
  // Every state goes back to None and None's count is set to the card count, so the counts again
  // sum to the card count.
  std::fill(states_.begin(), states_.end(), CardState{});
  drawn_ = {};
  order_.clear();
  counts_ = {};
  counts_[Category::None] = cardCount();
  baselines_ = {};
}

TirageEngine::CancelStatus TirageEngine::cancel(int number) {
  const CancelStatus status = replayWithout(
      number, [this](int n) { return isDrawn(n); }, [this] { clearDraw(); }, [this](int n) { accept(n); });
  // counts() is zero before the fourth number. So a cancel that leaves three or fewer numbers also
  // lets the pop-up show again.
  if (status == CancelStatus::Done && counts()[Category::TLG] == 0) fullCardAnnounced_ = false;
  return status;
}

void TirageEngine::reset() {
  clearDraw();
  fullCardAnnounced_ = false;
}

} // namespace draw
