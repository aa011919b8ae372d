/*
 * Lays out the game-file record as a table of named fields with their capacities. The table is
 * built once in a static and turned once into the shared RecordLayout. The Field enum indexes this
 * table, so the two must keep the same order. fieldsThrough hands out a leading part of the table
 * for records that begin the same way.
 */
#include "games/TCarte.h"

#include "games/AddressFields.h"

namespace games::tcarte {

namespace {

const std::vector<platform::FieldSpec>& cardFields() {
  // In the Field enum, Nom to Tel sit between these two lists. LgnCarte's 86 fit a loto line
  // exactly: five digits and a comma, then 27 two-digit cells joined by 26 commas.
  static const std::vector<platform::FieldSpec> kFields = withAddressFields({{"Pos", 5},
                                                                             {"Num", 5},
                                                                             {"LgnCarte", 86},
                                                                             {"EtatCarte", 2},
                                                                             {"Coupon", 1},
                                                                             {"InfA", 70},
                                                                             {"InfB", 70},
                                                                             {"InfMA", 17},
                                                                             {"InfMB", 17}},
                                                                            {{"Edit", 20},
                                                                             {"DispA", 5},
                                                                             {"DispB", 5},
                                                                             {"DispC", 5},
                                                                             {"TelPort", 14},
                                                                             {"AdrMail", 45},
                                                                             {"FichImgA", 12},
                                                                             {"SzeImgW", 4},
                                                                             {"SzeImgH", 4},
                                                                             {"AffImgYN", 1},
                                                                             {"XCopieDoc", 3},
                                                                             {"RefPerso", 5}});
  return kFields;
}

} // namespace

const platform::RecordLayout& layout() {
  // Built on first call from the same table.
  static const platform::RecordLayout kLayout(QStringLiteral("TCarte"), cardFields());
  return kLayout;
}

std::vector<platform::FieldSpec> fieldsThrough(Field last) {
  // Takes the first last + 1 specs, with the enum counting from Pos at 0; fieldsThrough(EtatCarte)
  // gives Pos, Num, LgnCarte and EtatCarte.
  return {cardFields().begin(), cardFields().begin() + last + 1};
}

} // namespace games::tcarte
