#pragma once

#include "sales/GameCards.h"

#include <optional>
#include <utility>

// The sheets of six of a 90-ball game: six consecutive sheet cards (records whose
// `DispC` holds a three-digit sheet number) per sheet, in record order.
namespace sales {

struct SheetLists {
  QStringList ITG;         // every sheet card, in record order
  QStringList available;   // "001"...: sheets whose six cards are "D" or "E"
  QStringList distributed; // sheets with a card in any other state
};

GameStatus readSheets(const QString& gamePath, SheetLists& sheets);

// `SELC`: the six cards of each of `sheets`, sheets in ascending order whatever the
// order given.
QStringList sheetCards(const SheetLists& lists, const QStringList& sheets);

// Gives the cards of available sheets to `holder`, with the two card texts when given
// (blank-padded to 70) or emptied. A card neither "D" nor "E" refuses the whole change.
CardWrite distributeSheets(const QString& gamePath, const QStringList& cards, const Holder& holder,
                           const std::optional<std::pair<QString, QString>>& texts);

// Takes the cards of distributed sheets back: only cards in play change ("E", holder and
// card texts emptied); empty slots and blocked cards stay as they are.
CardWrite excludeSheets(const QString& gamePath, const QStringList& cards);

} // namespace sales
