#include "games/TCarte.h"

namespace games::tcarte {

const platform::RecordLayout& layout() {
  static const platform::RecordLayout kLayout(
      QStringLiteral("TCarte"),
      {{"Pos", 5},     {"Num", 5},      {"LgnCarte", 86}, {"EtatCarte", 2}, {"Coupon", 1},    {"InfA", 70},
       {"InfB", 70},   {"InfMA", 17},   {"InfMB", 17},    {"Nom", 15},      {"Prenom", 15},   {"Adres1", 35},
       {"Adres2", 35}, {"CP", 5},       {"Ville", 30},    {"Tel", 14},      {"Edit", 20},     {"DispA", 5},
       {"DispB", 5},   {"DispC", 5},    {"TelPort", 14},  {"AdrMail", 45},  {"FichImgA", 12}, {"SzeImgW", 4},
       {"SzeImgH", 4}, {"AffImgYN", 1}, {"XCopieDoc", 3}, {"RefPerso", 5}});
  return kLayout;
}

} // namespace games::tcarte
