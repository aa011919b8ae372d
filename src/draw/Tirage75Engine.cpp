/*
 * At construction, indexes every card cell under the number it holds. Each accepted number then
 * updates only the cards holding it: their drawn-cell masks, their list flags and the counts for
 * each list. Random draws use the shared put-back rule, with fullWith predicting how many cards a
 * number would fill. Cancelling clears everything and replays the rest of the order through
 * accept.
 */
#include "draw/Tirage75Engine.h"

#include <algorithm>
#include <bit>

namespace draw {

namespace {

// Full means 24 drawn cells: the 25 cells less the free centre.
constexpr int kFullCount = 24;

} // namespace

Tirage75Engine::Tirage75Engine(const QStringList& cardLines, std::optional<tmasque::Squares> patternA,
                               std::optional<tmasque::Squares> patternB, RandomSource random)
    : patterns_{patternA, patternB}, random_(std::move(random)) {
  cards_.reserve(static_cast<std::size_t>(cardLines.size()));
  for (const QString& line : cardLines) {
    // The card number is the first five characters of the line; the cells are read from the second
    // comma field on.
    Card card{line.left(5), 0};
    const auto index = static_cast<std::uint32_t>(cards_.size());
    const QList<QStringView> fields = QStringView(line).split(u',');
    for (int cell = 0; cell < 25 && cell + 1 < fields.size(); ++cell) {
      const QStringView text = fields[cell + 1];
      if (text == u"ZZ") {
        card.free |= 1u << cell;
        continue;
      }
      bool ok = false;
      const int number = text.toInt(&ok);
      // Only two-character numbers count, so 7 must read "07"; any other text stays undrawable.
      if (ok && number >= 1 && number <= 75 && text.size() == 2)
        holders_[static_cast<std::size_t>(number)].push_back(index * 32 + static_cast<std::uint32_t>(cell));
    }
    cards_.push_back(std::move(card));
  }
  drawnCells_.resize(cards_.size());
  flags_.resize(cards_.size());
  clearDraw();
}

Tirage75Engine::Flags Tirage75Engine::flagsOf(std::size_t card, std::uint32_t drawnCells) const {
  Flags flags = 0;
  const int drawnCount = std::popcount(drawnCells);
  if (drawnCount == kFullCount) flags |= 1u << static_cast<int>(List75::TLG);
  if (drawnCount == kFullCount - 1) flags |= 1u << static_cast<int>(List75::TLGU);
  for (int p = 0; p < 2; ++p)
    if (patterns_[p] && (*patterns_[p] & ~cards_[card].free & ~drawnCells) == 0)
      flags |= 1u << (static_cast<int>(List75::TLPA) + p);
  return flags;
}

QList<int> Tirage75Engine::drawnAscending() const {
  QList<int> numbers;
  for (int n = 1; n <= 75; ++n)
    if (drawn_.contains(n)) numbers.append(n);
  return numbers;
}

QStringList Tirage75Engine::list(List75 which) const {
  QStringList numbers;
  for (std::size_t card = 0; card < cards_.size(); ++card)
    if (inList(static_cast<int>(card), which)) numbers.append(cards_[card].number);
  return numbers;
}

bool Tirage75Engine::inList(int card, List75 list) const {
  // Before the first number every list reads empty, even for cards that free squares already flag.
  return !order_.isEmpty() && (flags_[static_cast<std::size_t>(card)] >> static_cast<int>(list)) & 1;
}

// The full cards there would be with `number` drawn too. The holder entries of one card
// are consecutive (a damaged card may hold a number twice).
int Tirage75Engine::fullWith(int number) const {
  int full = counts_[static_cast<std::size_t>(List75::TLG)];
  const std::vector<std::uint32_t>& holders = holders_[static_cast<std::size_t>(number)];
  for (std::size_t i = 0; i < holders.size();) {
    const std::uint32_t card = holders[i] / 32;
    // Starts from the card's current cells and adds every cell of this number, counting only a
    // change in fullness.
    std::uint32_t cells = drawnCells_[card];
    const bool wasFull = std::popcount(cells) == kFullCount;
    for (; i < holders.size() && holders[i] / 32 == card; ++i)
      cells |= 1u << (holders[i] % 32);
    // Example: a card at 23 drawn cells that holds the number reaches 24 and adds 1; a card
    // already full adds 0.
    full += (std::popcount(cells) == kFullCount) - wasFull;
  }
  return full;
}

void Tirage75Engine::accept(int number) {
  for (std::uint32_t entry : holders_[static_cast<std::size_t>(number)]) {
    const std::size_t card = entry / 32;
    drawnCells_[card] |= 1u << (entry % 32);
    const Flags before = flags_[card];
    const Flags after = flagsOf(card, drawnCells_[card]);
    if (before == after) continue;
    for (int list = 0; list < kList75Count; ++list)
      counts_[static_cast<std::size_t>(list)] += ((after >> list) & 1) - ((before >> list) & 1);
    flags_[card] = after;
  }
  drawn_.insert(number);
  order_.append(number);
  // Kept after each accepted number, so the put-back rule measures the next number against this
  // count.
  baselineFull_ = counts_[static_cast<std::size_t>(List75::TLG)];
}

DrawOutcome Tirage75Engine::drawRandom() {
  return drawPuttingBack(
      [this] { return pickUndrawn(random_, [this](int n) { return drawn_.contains(n); }); },
      [this](int number) { return baselineFull_ <= 2 && fullWith(number) - baselineFull_ >= 2; },
      [this](int number) { accept(number); });
}

DrawOutcome Tirage75Engine::drawChosen(int number) {
  return drawNumber(
      number, [this](int n) { return drawn_.contains(n); }, [this](int n) { accept(n); });
}

void Tirage75Engine::clearDraw() {
  std::fill(drawnCells_.begin(), drawnCells_.end(), 0u);
  counts_ = {};
  for (std::size_t card = 0; card < cards_.size(); ++card) {
    // A pattern of free squares only is won before any number: the lists show it from the first.
    flags_[card] = flagsOf(card, 0);
    for (int list = 0; list < kList75Count; ++list)
      counts_[static_cast<std::size_t>(list)] += (flags_[card] >> list) & 1;
  }
  drawn_ = {};
  order_.clear();
  baselineFull_ = 0;
}

CancelStatus Tirage75Engine::cancel(int number) {
  // Rebuilds every mask, flag and count from scratch through clearDraw, then accept.
  return replayWithout(
      number, [this](int n) { return isDrawn(n); }, [this] { clearDraw(); }, [this](int n) { accept(n); });
}

void Tirage75Engine::reset() { clearDraw(); }

} // namespace draw
