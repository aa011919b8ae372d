#pragma once

#include "games/TCarte.h"
#include "platform/Record.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <vector>

namespace games {

// The participant who holds a card. Each field starts empty, so that a holder is written by the
// names of the fields it fills (`{.Nom = "Martin", .Ville = "Lyon"}`) and a new field changes none.
struct Holder {
  QString Nom{}, Prenom{}, Adres1{}, Adres2{}, CP{}, Ville{}, Tel{};
  bool operator==(const Holder&) const = default;
};

// One field of the holder: where a `Holder` keeps it, the card record's field, the room it has
// and its name in the records.
struct HolderField {
  QString Holder::*member;
  tcarte::Field card;
  int capacity;
  const char* name;
};

// The holder's fields in the order the records store them: a card record from `tcarte::Nom`
// on, a players-base record right after its number. A card's are set when it is given out or
// sold and cleared when it goes back. Every list of the holder's fields reads
// this table; the windows name their inputs by `member`, so they follow it too.
inline constexpr auto holderFields = std::to_array<HolderField>({
    {&Holder::Nom, tcarte::Nom, 15, "Nom"},
    {&Holder::Prenom, tcarte::Prenom, 15, "Prenom"},
    {&Holder::Adres1, tcarte::Adres1, 35, "Adres1"},
    {&Holder::Adres2, tcarte::Adres2, 35, "Adres2"},
    {&Holder::CP, tcarte::CP, 5, "CP"},
    {&Holder::Ville, tcarte::Ville, 30, "Ville"},
    {&Holder::Tel, tcarte::Tel, 14, "Tel"},
});

constexpr bool holderFieldsFollowTheCard() {
  for (std::size_t row = 0; row < holderFields.size(); ++row)
    if (holderFields[row].card != tcarte::Nom + int(row)) return false;
  return true;
}
static_assert(holderFieldsFollowTheCard(), "the card record names its holder's fields in the table's order");

// The row of `member`.
constexpr const HolderField& holderField(QString Holder::*member) {
  std::size_t row = 0;
  while (holderFields[row].member != member) // every member of a Holder has its row
    ++row;
  return holderFields[row];
}

// A record's fields: `before`, the holder's, then `after`.
std::vector<platform::FieldSpec> withHolderFields(std::initializer_list<platform::FieldSpec> before,
                                                  std::initializer_list<platform::FieldSpec> after);

} // namespace games
