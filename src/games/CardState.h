#pragma once

#include "platform/Record.h"

#include <QByteArrayView>

namespace games {

// `EtatCarte`: what a card record is to its game. It is read and stored here only; the
// header carries Available in an automatic game and FreeSlot in a manual one.
enum class CardState {
  FreeSlot,  // "Z": a slot of a manual game with no card entered yet
  Available, // "D": created, neither printed nor given out
  OutOfPlay, // "E": printed or entered, held by nobody
  InPlay,    // "J": distributed or sold
  Blocked,   // "B": blocked at the manual entry
  Unknown,   // any other text: kept as it stands, never stored
};

// The state of a card record, or of the stored bytes of its `EtatCarte`.
CardState cardState(const platform::Record& card);
CardState cardState(QByteArrayView stored);

// Stores `state` in the record's `EtatCarte`. Unknown has no letter of its own: a record
// read with one keeps its bytes, so it is never asked to store it.
void setCardState(platform::Record& card, CardState state);

} // namespace games
