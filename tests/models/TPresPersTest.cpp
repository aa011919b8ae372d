/*
 * Tests the record layout of a presentation model and GenerePresentationRetourModele, which turns
 * one element of a Model into a Record. Every field is stored as text at a fixed offset and with a
 * capacity, and isNumber marks which fields hold numbers.
 */
#include "models/TPresPers.h"

#include <gtest/gtest.h>

#include <array>

using namespace models::tprespers;

TEST(TPresPersTest, LayoutMatchesTheFileFormat) {
  // Offsets of the 81 fields, in field order, as the model files hold them.
  constexpr std::array<int, FieldCount> offsets{
      0,   4,   10,  15,  18,  21,  23,  25,  27,  29,  31,  34,  36,  38,  64,  69,  73,  75,  81,  84,  90,
      96,  102, 108, 114, 120, 126, 132, 138, 144, 150, 156, 162, 168, 174, 180, 187, 194, 201, 207, 213, 219,
      225, 231, 237, 243, 249, 255, 261, 267, 273, 277, 303, 314, 316, 320, 346, 357, 359, 370, 381, 392, 403,
      414, 425, 429, 433, 437, 441, 445, 449, 451, 453, 455, 531, 607, 611, 613, 649, 685, 698};
  const platform::RecordLayout& l = layout();
  ASSERT_EQ(l.fieldCount(), FieldCount);
  for (int f = 0; f < FieldCount; ++f) {
    EXPECT_EQ(l.field(f).offset, offsets[static_cast<std::size_t>(f)]) << l.field(f).name.toStdString();
    EXPECT_EQ(l.field(f).kind, platform::FieldKind::Text);
  }
  EXPECT_EQ(l.size(), 702);
  EXPECT_EQ(l.size() * RecordCount, 25272);
  EXPECT_EQ(l.field(NomFichierImage).capacity, 25);
  EXPECT_EQ(l.field(TxtSpeLgn1).capacity, 75);
  EXPECT_EQ(l.field(SpecialOYH).capacity, 12);

  // Exactly 36 fields are numbers, yet every field is stored as text.
  int numbers = 0;
  for (int f = 0; f < FieldCount; ++f)
    numbers += isNumber(static_cast<Field>(f));
  EXPECT_EQ(numbers, 36);
  EXPECT_TRUE(isNumber(CarteLeftDmr) && isNumber(CartVrtIntervFinB) && isNumber(TraitsImageTaille));
  EXPECT_FALSE(isNumber(TxtComtTxPolice) || isNumber(TraitsCasesStyle) || isNumber(IdPres));
}

// Record 0 ignores the model. It writes "0" in IdPres and in the number fields, and leaves text
// fields empty. Other records take IdPres from their index and cut text to capacity, so 30 F
// become 25. Numbers are cut to the field's width, 1234567 becoming 123456; signs are kept, and an
// unset number gives "0".
TEST(TPresPersTest, RecordZeroIsThePlaceholderAndOthersCutToCapacity) {
  Model model;
  model[1].setText(TxtComtTxPolice, QString(30, u'F'));
  model[1].setNumber(CarteLong, 145);
  model[1].setNumber(CarteLeftDmr, -3);
  model[1].setNumber(ImageLongPix, 1234567); // 7 digits in a 6-character field
  const platform::Record zero = GenerePresentationRetourModele(model, 0);
  EXPECT_EQ(zero.text(IdPres), "0");
  EXPECT_EQ(zero.text(CarteLong), "0");
  EXPECT_EQ(zero.text(TxtComtTxPolice), "");

  const platform::Record one = GenerePresentationRetourModele(model, 1);
  EXPECT_EQ(one.text(IdPres), "1");
  EXPECT_EQ(one.text(TxtComtTxPolice), QString(25, u'F'));
  EXPECT_EQ(one.text(CarteLong), "145");
  EXPECT_EQ(one.text(CarteLeftDmr), "-3");
  EXPECT_EQ(one.text(ImageLongPix), "123456");
  EXPECT_EQ(one.text(TraitsCasesTaille), "0");
}
