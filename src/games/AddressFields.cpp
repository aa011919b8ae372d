/*
 * Builds record field lists by placing the seven fixed person texts between two lists given by the
 * caller, in that order.
 */
#include "games/AddressFields.h"

#include <iterator>

namespace games {

namespace {

constexpr platform::FieldSpec kPersonTexts[] = {{"Nom", 15}, {"Prenom", 15}, {"Adres1", 35}, {"Adres2", 35},
                                                {"CP", 5},   {"Ville", 30},  {"Tel", 14}};
// This keeps the table in step with the count the header publishes: adding or dropping an entry
// stops the build.
static_assert(std::size(kPersonTexts) == kAddressFieldCount);

} // namespace

std::vector<platform::FieldSpec> withAddressFields(std::initializer_list<platform::FieldSpec> before,
                                                   std::initializer_list<platform::FieldSpec> after) {
  std::vector<platform::FieldSpec> fields(before);
  fields.insert(fields.end(), std::begin(kPersonTexts), std::end(kPersonTexts));
  fields.insert(fields.end(), after);
  return fields;
}

} // namespace games
