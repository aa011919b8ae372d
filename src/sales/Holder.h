#pragma once

#include <QString>

// The participant who holds a card: the seven holder fields of a card record, which a
// players base stores under the same names and capacities.
namespace sales {

struct Holder {
  QString Nom, Prenom, Adres1, Adres2, CP, Ville, Tel;
  bool operator==(const Holder&) const = default;
};

} // namespace sales
