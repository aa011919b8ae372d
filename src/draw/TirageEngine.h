#pragma once

#include "draw/Carte90.h"
#include "draw/DrawEngine.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The 90-ball draw: the numbers drawn and, for every card in play, how far it has come.
// A card sits in the list of the best thing it has reached or nearly reached; the lists
// are kept from the fourth number on. Only the cards that hold a number are looked at
// when it comes, so one number costs a few thousand small updates even for a full game.
namespace draw {

// The six lists of the draw screen, each holding card numbers.
enum class Category : std::uint8_t {
  None,
  TLG,  // full card (15 of 15)
  TLGU, // one short of a full card
  DL,   // two lines (10 of the 10 numbers of two rows)
  DLU,  // one short of two lines
  SLL,  // one line (5 of 5)
  SLU,  // one short of one line
};
constexpr int kCategoryCount = 7;

// Card counts by category (index None unused).
struct CategoryCounts {
  std::array<int, kCategoryCount> n{};
  int operator[](Category c) const { return n[static_cast<int>(c)]; }
  int& operator[](Category c) { return n[static_cast<int>(c)]; }
  friend bool operator==(const CategoryCounts&, const CategoryCounts&) = default;
};

// The category of a card from the drawn count of each of its rows, tested in the order of
// the draw screen: all rows, then rows 1+2, 2+3, 1+3, then rows 1, 2, 3; first hit wins.
Category categoryOf(int row1, int row2, int row3);

class TirageEngine : public DrawEngine {
public:
  TirageEngine(const QStringList& cardLines, RandomSource random);

  int ballCount() const override { return 90; }
  // The re-draw rule: while few cards have won a category, a number that would make two or
  // more new winners of it at once is put back and another one is drawn, at most three
  // times in a row.
  DrawOutcome drawRandom() override;
  DrawOutcome drawChosen(int number) override;
  using CancelStatus = draw::CancelStatus;
  CancelStatus cancel(int number) override;
  void reset() override;

  int cardCount() const { return static_cast<int>(cards_.size()); }

  bool isDrawn(int number) const { return number >= 1 && number <= 90 && drawn_.contains(number); }
  QList<int> drawnAscending() const;
  const QList<int>& drawOrder() const override { return order_; }

  // The lists as the last check left them: empty before the fourth number.
  CategoryCounts counts() const { return listsKept() ? counts_ : CategoryCounts{}; }
  QStringList list(Category category) const; // card numbers, in the order of the cards
  Category categoryOfCard(int card) const;

  // The first-full-card pop-up is shown once per game; a cancel that leaves no full card
  // and a reset let it show again.
  bool fullCardAnnounced() const { return fullCardAnnounced_; }
  void setFullCardAnnounced() { fullCardAnnounced_ = true; }

private:
  // The drawn count of each row packed as row1 * 100 + row2 * 10 + row3 (a row holds at
  // most nine cells), so one number adds 100, 10 or 1 and a table gives the category.
  struct CardState {
    std::uint16_t rowsDrawn = 0;
    Category category = Category::None;
  };

  bool listsKept() const { return order_.size() >= 4; }
  CategoryCounts countsWith(int number) const;
  bool putBackRule(const CategoryCounts& after) const;
  void accept(int number);
  void clearDraw();

  std::vector<Carte90> cards_;
  // For each number, the cards that hold it: card index * 4 + row (0-2).
  std::array<std::vector<std::uint32_t>, 91> holders_;
  std::array<Category, 1000> categoryTable_{};
  RandomSource random_;

  std::vector<CardState> states_;
  NumberSet drawn_;
  QList<int> order_;
  CategoryCounts counts_;
  CategoryCounts baselines_; // the counts after the previous accepted number
  bool fullCardAnnounced_ = false;
};

} // namespace draw
