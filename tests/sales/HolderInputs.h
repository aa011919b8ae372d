#pragma once

#include "SalesGame.h"
#include "games/HolderFields.h"
#include "sales/windows/SalesWindow.h"

#include <QLineEdit>

#include <gtest/gtest.h>

// Each holder input of a window gets a text of its own letter, longer than the field's room:
// the card must then hold each text, cut to its room, in the field of that input's row.
namespace holderinputs {

inline QString typed(std::size_t row) {
  return QString(games::holderFields[row].capacity + 3, QChar(u'a' + int(row)));
}

inline void typeEveryField(const sales::windows::HolderEdits& edits) {
  for (std::size_t row = 0; row < edits.size(); ++row)
    edits[row]->setText(typed(row));
}

inline void expectEveryField(const SalesGame& game, int card) {
  for (std::size_t row = 0; row < games::holderFields.size(); ++row) {
    const games::HolderField& field = games::holderFields[row];
    EXPECT_EQ(game.text(card, field.card), typed(row).left(field.capacity)) << field.playersBase;
  }
}

} // namespace holderinputs
