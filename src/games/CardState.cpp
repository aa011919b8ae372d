/*
 * Maps card states to the one-letter texts of a record's EtatCarte through one table, which is
 * searched in both directions.
 */
#include "games/CardState.h"

#include "games/TCarte.h"

namespace games {

namespace {

struct Letter {
  CardState state;
  char letter;
};
constexpr Letter kLetters[] = {{CardState::FreeSlot, 'Z'},
                               {CardState::Available, 'D'},
                               {CardState::OutOfPlay, 'E'},
                               {CardState::InPlay, 'J'},
                               {CardState::Blocked, 'B'}};

} // namespace

CardState cardState(const platform::Record& card) { return cardState(card.textBytes(tcarte::EtatCarte)); }

CardState cardState(QByteArrayView stored) {
  // Only a single byte can match. An empty or longer text, or a letter the table lacks, reads as
  // Unknown.
  if (stored.size() == 1)
    for (const Letter& l : kLetters)
      if (l.letter == stored.front()) return l.state;
  return CardState::Unknown;
}

void setCardState(platform::Record& card, CardState state) {
  Q_ASSERT(state != CardState::Unknown);
  // Unknown has no table entry, so in release builds the loop writes nothing and the record keeps
  // its bytes.
  for (const Letter& l : kLetters)
    if (l.state == state) card.setTextBytes(tcarte::EtatCarte, QByteArrayView(&l.letter, 1));
}

} // namespace games
