#pragma once

#include "draw/DrawEngine.h"
#include "draw/TMasque.h"
#include "games/NumberSet.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The 75-ball draw: the numbers drawn and, for every card in play, which of its 25 cells
// are out, as a 25-bit mask in the order of the card line. A card may be full, one number
// short of full, and have won pattern A and B at the same time; the lists are kept from the
// first number on. Only the cards that hold a number are looked at when it comes.
namespace draw {

enum class List75 : std::uint8_t {
  TLG,  // full card: its 24 numbers, the free centre not counted
  TLGU, // one number short of full
  TLPA, // every square of pattern A drawn, the free centre counting as drawn
  TLPB,
};
constexpr int kList75Count = 4;

class Tirage75Engine : public DrawEngine {
public:
  // Cells that are not numbers from 1 to 75 are never drawn; "ZZ" is free wherever it
  // stands. A pattern not chosen is nullopt: no card ever wins it.
  Tirage75Engine(const QStringList& cardLines, std::optional<tmasque::Squares> patternA,
                 std::optional<tmasque::Squares> patternB, RandomSource random);

  int ballCount() const override { return 75; }
  // The re-draw rule: while at most two cards are full, a number that would fill two or
  // more further cards at once is put back and another one drawn, at most three times.
  DrawOutcome drawRandom() override;
  DrawOutcome drawChosen(int number) override;
  // The others are replayed in their draw order.
  CancelStatus cancel(int number) override;
  void reset() override;
  const QList<int>& drawOrder() const override { return order_; }

  bool isDrawn(int number) const { return number >= 1 && number <= 75 && drawn_.contains(number); }
  QList<int> drawnAscending() const;

  int cardCount() const { return static_cast<int>(cards_.size()); }
  const QString& cardNumber(int card) const { return cards_[static_cast<std::size_t>(card)].number; }
  int count(List75 list) const { return drawOrder().isEmpty() ? 0 : counts_[static_cast<std::size_t>(list)]; }
  QStringList list(List75 list) const; // card numbers, in the order of the cards
  bool inList(int card, List75 list) const;

private:
  struct Card {
    QString number;
    std::uint32_t free = 0; // cells reading "ZZ"
  };
  using Flags = std::uint8_t; // bit i: in list i

  Flags flagsOf(std::size_t card, std::uint32_t drawnCells) const;
  int fullWith(int number) const;
  void accept(int number);
  void clearDraw();

  std::vector<Card> cards_;
  // For each number, the cards that hold it: card index * 32 + cell (0-24).
  std::array<std::vector<std::uint32_t>, 76> holders_;
  std::array<std::optional<tmasque::Squares>, 2> patterns_;
  RandomSource random_;

  std::vector<std::uint32_t> drawnCells_; // per card
  std::vector<Flags> flags_;              // per card
  NumberSet drawn_;
  QList<int> order_;
  std::array<int, kList75Count> counts_{};
  int baselineFull_ = 0; // full cards after the previous accepted number
};

} // namespace draw
