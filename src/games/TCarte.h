#pragma once

#include "platform/Record.h"

#include <vector>

// The game-file record: one card, or the header in record 0 (573 bytes, 28 text fields).
namespace games::tcarte {

enum Field {
  Pos,
  Num,
  LgnCarte,
  EtatCarte,
  Coupon,
  InfA,
  InfB,
  InfMA,
  InfMB,
  Nom, // the holder's fields are those games::holderFields names
  Prenom,
  Adres1,
  Adres2,
  CP,
  Ville,
  Tel,
  Edit,
  DispA,
  DispB,
  DispC,
  TelPort,
  AdrMail,
  FichImgA,
  SzeImgW,
  SzeImgH,
  AffImgYN,
  XCopieDoc,
  RefPerso
};

const platform::RecordLayout& layout();
// The fields from `Pos` to `last`, as records that begin like the card's lay them out.
std::vector<platform::FieldSpec> fieldsThrough(Field last);

} // namespace games::tcarte
