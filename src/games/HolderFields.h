#pragma once

#include "games/TCarte.h"

#include <QString>

#include <array>

namespace games {

// The participant who holds a card. Each field starts empty, so that a holder is written by the
// names of the fields it fills (`{.Nom = "Martin", .Ville = "Lyon"}`) and a new field changes none.
struct Holder {
  QString Nom{}, Prenom{}, Adres1{}, Adres2{}, CP{}, Ville{}, Tel{};
  bool operator==(const Holder&) const = default;
};

// One field of the holder: where a `Holder` keeps it, the room it has, and where every record
// that holds a holder keeps it. The records' sizes never change, since organisers' files
// already hold them: a new field takes a spare field of each record, of its room.
struct HolderField {
  QString Holder::*member;
  int capacity;
  tcarte::Field card;      // in the card record
  const char* playersBase; // the field's name in the players-base record (`sales::tjoueur`)
  const char* earlier;     // its name in the earlier products' cards and addresses; none: they lack it
};

// The holder's fields in the order the windows that list them in the records' order show them.
// A card's are set when it is given out or sold and cleared when it goes back. Every list of
// the holder's fields reads this table; the windows name their inputs by `member`, so they
// follow it too.
inline constexpr auto holderFields = std::to_array<HolderField>({
    {&Holder::Nom, 15, tcarte::Nom, "Nom", "Nom"},
    {&Holder::Prenom, 15, tcarte::Prenom, "Prenom", "Prenom"},
    {&Holder::Adres1, 35, tcarte::Adres1, "Adres1", "Adres1"},
    {&Holder::Adres2, 35, tcarte::Adres2, "Adres2", "Adres2"},
    {&Holder::CP, 5, tcarte::CP, "CP", "CP"},
    {&Holder::Ville, 30, tcarte::Ville, "Ville", "Ville"},
    {&Holder::Tel, 14, tcarte::Tel, "Tel", "Tel"},
});

// The row of `member`.
constexpr const HolderField& holderField(QString Holder::*member) {
  std::size_t row = 0;
  while (holderFields[row].member != member) // every member of a Holder has its row
    ++row;
  return holderFields[row];
}

} // namespace games
