/*
 * Builds a record's field list: the caller's leading fields, then each holder field with its
 * capacity in the order of holderFields, then the trailing fields.
 */
#include "games/HolderFields.h"

namespace games {

std::vector<platform::FieldSpec> withHolderFields(std::initializer_list<platform::FieldSpec> before,
                                                  std::initializer_list<platform::FieldSpec> after) {
  std::vector<platform::FieldSpec> fields(before);
  for (const HolderField& field : holderFields)
    fields.push_back({field.name, field.capacity});
  fields.insert(fields.end(), after);
  return fields;
}

} // namespace games
