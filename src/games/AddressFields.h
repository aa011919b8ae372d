#pragma once

#include "platform/Record.h"

#include <initializer_list>
#include <vector>

namespace games {

// How many texts `withAddressFields` puts in a record.
inline constexpr int kAddressFieldCount = 7;

// A record's fields: `before`, the seven texts where the card, the players base and the earlier
// products' cards and addresses keep a person (`Nom` 15, `Prenom` 15, `Adres1` 35, `Adres2` 35,
// `CP` 5, `Ville` 30, `Tel` 14), then `after`. A part of those files' format, so it never changes:
// a new holder field takes a spare field of each record (`games::holderFields`).
std::vector<platform::FieldSpec> withAddressFields(std::initializer_list<platform::FieldSpec> before,
                                                   std::initializer_list<platform::FieldSpec> after);

} // namespace games
