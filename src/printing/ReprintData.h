#pragma once

#include "games/CardState.h"
#include "platform/PageDocument.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The reprint window without its window: the cards of a game already edited ("E") or in
// play ("J"), grouped by edition date or holder name, and the view of one card.
namespace printing {

class ReprintData {
public:
  // Reads the game; false (lists emptied) when the file cannot be read.
  bool load(const QString& gamePath, QString* error = nullptr);

  // `ITG` of a fresh load: the five-digit numbers of the cards in "E" or "J", in file order.
  QStringList cards() const;
  // The groups, sorted as text, without duplicates: the edition dates of the cards in
  // "E" or "J", or the non-empty holder names of the cards in "J".
  QStringList dates() const;
  QStringList names() const;
  // The sorted card numbers of one group (`byName` false: a date).
  QStringList group(const QString& line, bool byName) const;
  // The cells of card `number` (five digits) column by column, item 0 the number; empty
  // when the list has no such card.
  QStringList viewItems(const QString& number) const;
  bool bingo() const { return bingo_; }

private:
  struct Card {
    QString number;
    games::CardState state;
    QString edit, nom, line;
  };
  std::vector<Card> cards_;
  bool bingo_ = false;
};

// Where the reprint's 90-ball view puts its frame and its cells in a view of height
// `height` pixels and width `width`: the frame takes nine tenths of the height.
struct CardView90Geometry {
  QRect frame;
  QRect cells[3][9]; // row, column
  int fontPixels;    // 62 % of a cell's height
};
CardView90Geometry cardView90Geometry(int width, int height);

// The reprint's 75-ball view, one card on a small page of 110.07 x 54.68 mm in Arial.
inline constexpr QSize kCardView75Paper{11007, 5468};
void layoutCardView75(platform::PageDocument& doc, const QStringList& items);

} // namespace printing
