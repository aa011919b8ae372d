#include "games/AddressFields.h"

namespace games {

std::vector<platform::FieldSpec> withAddressFields(std::initializer_list<platform::FieldSpec> before,
                                                   std::initializer_list<platform::FieldSpec> after) {
  std::vector<platform::FieldSpec> fields(before);
  fields.insert(
      fields.end(),
      {{"Nom", 15}, {"Prenom", 15}, {"Adres1", 35}, {"Adres2", 35}, {"CP", 5}, {"Ville", 30}, {"Tel", 14}});
  fields.insert(fields.end(), after);
  return fields;
}

} // namespace games
