/*
 * Tests the element rules: how a new card element derives its sizes from its card or its cells
 * depending on the construction mode, and how recomputation, the picture check and centring react
 * to measures out of bounds. It also covers picking a style source, copying a style, creating a
 * picture element and choosing a font. Two small helpers build a ModelWide and a fresh card, so
 * each test starts from the defaults newCardElement gives. The parameterised suites keep their
 * expected derived values and left margins in tables.
 */
#include "models/ElementRules.h"

#include <gtest/gtest.h>

using namespace models::tprespers;
using models::ModelWide;

namespace {

// Orientation and paper default to portrait A4, so callers name only kind and mode; the brace list
// follows ModelWide's member order: orientation, paper, mode, kind.
ModelWide wide(const char* kind, const char* mode, const char* orientation = "Port",
               const char* paper = "A4") {
  return {orientation, paper, mode, kind};
}

// Every card test starts from the defaults newCardElement sets for the given ModelWide, under the
// name "Card1".
Element newCard(const ModelWide& w) {
  Element e;
  models::newCardElement(e, w, "Card1");
  return e;
}

// One expected result: the field a mode "1" card of this kind derives, and its number.
struct DerivedCase {
  const char* kind;
  Field field;
  qint32 expected;
};

class CardFirstDefaults : public ::testing::TestWithParam<DerivedCase> {};

// A new card element in mode "1" derives its cells from its default card, rounding halves to even.
TEST_P(CardFirstDefaults, DeriveTheCellsFromTheCard) {
  const DerivedCase& c = GetParam();
  // The mode is fixed to "1" and only the kind varies; each case also checks that the card is
  // valid for printing and marked "C".
  const Element e = newCard(wide(c.kind, "1"));
  EXPECT_EQ(e.text(ValidePourImpressYN), "Y");
  EXPECT_EQ(e.text(CarteOuImageCI), "C");
  EXPECT_EQ(e.number(c.field), c.expected);
}

// The empty kind yields the same CasesCsCtLong as "LT" (11), so a model without a kind derives
// like loto here.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CardFirstDefaults,
    ::testing::Values(DerivedCase{"LT", CasesCsCtLong, 11}, DerivedCase{"LT", CasesCsCtLarg, 14},
                      DerivedCase{"LT", CartHrzInterv, 2}, DerivedCase{"LT", CartVrtInterv, 5},
                      DerivedCase{"LT", CartHrzIntervDmr, 2}, DerivedCase{"LT", CartHrzIntervFin, 2},
                      DerivedCase{"LT", CartVrtIntervDmr, 4}, DerivedCase{"", CasesCsCtLong, 11},
                      DerivedCase{"BNG", CasesCsCtLong, 15}, DerivedCase{"BNG", CasesCsCtLarg, 12},
                      DerivedCase{"BNG", CartHrzInterv, 3}, DerivedCase{"BNG", CartVrtInterv, 2},
                      DerivedCase{"BNG", CartHrzIntervDmr, 4}, DerivedCase{"BNG", CartVrtIntervFin, 6}));

// In mode "2" the direction is reversed: the card size comes from the cells, giving 169 x 82 for
// loto and 93 x 110 for bingo, and the mode is kept in SensCartCase1CaseCart2.
TEST(CellsFirstDefaults, DeriveTheCardFromTheCells) {
  const Element loto = newCard(wide("LT", "2"));
  EXPECT_EQ(loto.text(SensCartCase1CaseCart2), "2");
  EXPECT_EQ(loto.number(CarteLongB), 169);
  EXPECT_EQ(loto.number(CarteLargB), 82);
  const Element bingo = newCard(wide("BNG", "2"));
  EXPECT_EQ(bingo.number(CarteLongB), 93);
  EXPECT_EQ(bingo.number(CarteLargB), 110);
}

TEST(Recomputation, AMeasureOutOfBoundsKeepsTheDerivedSizesUntilItIsMended) {
  const ModelWide w = wide("LT", "1");
  const auto limits = models::limitsFor(w);
  Element e = newCard(w);
  // A CarteLong of 119 is outside limitsFor's bounds, so recomputeByMode returns false and the
  // earlier derived 11 is kept; 190 is inside, so the next call derives again.
  e.setNumber(CarteLong, 119);
  EXPECT_FALSE(models::recomputeByMode(e, limits, false));
  EXPECT_EQ(e.number(CasesCsCtLong), 11);
  e.setNumber(CarteLong, 190);
  EXPECT_TRUE(models::recomputeByMode(e, limits, false));
  EXPECT_EQ(e.number(CasesCsCtLong), 17); // 152 / 9
}

TEST(Recomputation, AStyleSizeOutOfBoundsStopsBothModes) {
  for (const char* mode : {"1", "2"}) {
    const ModelWide w = wide("BNG", mode);
    Element e = newCard(w);
    // Only TraitsCasesTaille of 0 is out of bounds; the check reads whichever field the mode
    // derives (CarteLongB when cellsFirst, CasesCsCtLarg otherwise), which must still hold its
    // new-card default.
    e.setNumber(CasesCsCtLongB, 20);
    e.setNumber(CarteLarg, 100);
    e.setNumber(TraitsCasesTaille, 0);
    EXPECT_FALSE(models::recomputeByMode(e, models::limitsFor(w), true)) << mode;
    EXPECT_EQ(e.number(models::cellsFirst(e) ? CarteLongB : CasesCsCtLarg),
              mode == std::string("2") ? 93 : 12)
        << mode;
  }
}

TEST(Recomputation, AnA3CardNeverBecomesValid) {
  Element e;
  // On A3 paper the new card is never marked valid and CasesCsCtLong stays 0, so nothing is
  // derived.
  models::newCardElement(e, wide("LT", "1", "Port", "A3"), "Card1");
  EXPECT_NE(e.text(ValidePourImpressYN), "Y");
  EXPECT_EQ(e.number(CasesCsCtLong), 0);
}

TEST(PictureCheck, NeedsAllFourMeasuresWithinBounds) {
  const auto limits = models::limitsFor(wide("LT", "1"));
  Element e;
  models::newPictureElement(e, "Picture2");
  // CarteOuImageCI is cleared first because only a passing check sets it back to "I"; ImageLarg
  // 280 fails and 279 passes.
  e.setText(CarteOuImageCI, "");
  e.setNumber(ImageLarg, 280);
  EXPECT_FALSE(models::ControleCalculMajArrImageCarte(e, limits));
  EXPECT_EQ(e.text(CarteOuImageCI), "");
  e.setNumber(ImageLarg, 279);
  EXPECT_TRUE(models::ControleCalculMajArrImageCarte(e, limits));
  EXPECT_EQ(e.text(CarteOuImageCI), "I");
}

// left is the expected margin after centring on the A4 sheet.
struct CentreCase {
  const char* kind;
  const char* mode;
  const char* orientation;
  bool coupon;
  qint32 left;
};

class Centring : public ::testing::TestWithParam<CentreCase> {};

TEST_P(Centring, PlacesTheCardAndItsCouponInTheMiddleOfAnA4Sheet) {
  const CentreCase& c = GetParam();
  const ModelWide w = wide(c.kind, c.mode, c.orientation);
  Element e = newCard(w);
  e.setText(TxtCpnYN, c.coupon ? "Y" : "N");
  EXPECT_TRUE(models::CentrageCarte(e, models::limitsFor(w), w));
  // Cells-first elements keep their margin in CarteLeftDmrB, the others in CarteLeftDmr.
  EXPECT_EQ(e.number(models::cellsFirst(e) ? CarteLeftDmrB : CarteLeftDmr), c.left);
}

INSTANTIATE_TEST_SUITE_P(Margins, Centring,
                         ::testing::Values(CentreCase{"LT", "1", "Port", false, 45},
                                           CentreCase{"LT", "1", "Port", true, 20},
                                           CentreCase{"LT", "1", "Pays", false, 88},
                                           CentreCase{"BNG", "2", "Port", false, 59},
                                           CentreCase{"LT", "2", "Pays", true, 39}));

TEST(Centring, ACardFailingItsChecksStaysWhereItIs) {
  const ModelWide w = wide("LT", "1");
  Element e = newCard(w);
  // A zero CarteLarg makes the checks fail, so CentrageCarte returns false and the margin keeps
  // its new-card default of 8.
  e.setNumber(CarteLarg, 0);
  EXPECT_FALSE(models::CentrageCarte(e, models::limitsFor(w), w));
  EXPECT_EQ(e.number(CarteLeftDmr), 8);
}

// The n-th character of kinds becomes CarteOuImageCI of element n, so "IIC" gives two pictures and
// then a card.
Model modelWithKinds(const QString& kinds) {
  Model m;
  for (int n = 1; n <= kinds.size(); ++n)
    m[n].setText(CarteOuImageCI, QString(kinds[n - 1]));
  return m;
}

TEST(StyleSource, IsTheNearestEarlierCard) {
  using models::StyleSourceRefusal;
  // Element 1 has nothing before it and "IIC" has only pictures before element 3; otherwise the
  // nearest earlier card wins, skipping pictures: 2 for element 4 of "CCIC", 1 for element 3 of
  // "CIC".
  EXPECT_EQ(models::styleSource(modelWithKinds("C"), 1).refusal, StyleSourceRefusal::FirstElement);
  EXPECT_EQ(models::styleSource(modelWithKinds("IIC"), 3).refusal, StyleSourceRefusal::NoEarlierCard);
  EXPECT_EQ(models::styleSource(modelWithKinds("CCIC"), 4).element, 2);
  EXPECT_EQ(models::styleSource(modelWithKinds("CIC"), 3).element, 1);
}

TEST(StyleCopy, TakesTheStyleAndTheSizesOfTheCopyModeButNoPosition) {
  Element from = newCard(wide("LT", "2"));
  from.setText(TxtComtTxCouleur, "clRed");
  from.setText(FondClrCasesVides, "$00112233");
  from.setText(TxtCasesNmPolice, "DejaVu Serif");
  from.setText(TxtCasesNmGrasYN, "N");
  from.setText(SpeTxtComtYN, "3");
  from.setText(TxtSpeLgn2, "Bonne soirée #");
  from.setText(TxtCpnYN, "Y");
  from.setText(TxtCpnLgn1, "Coupon");
  from.setNumber(TraitsCarteTaille, 9);
  from.setNumber(CasesCsCtLongB, 18);
  from.setNumber(CarteLong, 150);
  from.setNumber(CarteLeftDmrB, 30);

  Element cellsFirst = newCard(wide("LT", "2"));
  // All the listed texts are copied. A mode "2" target takes TraitsCarteTaille and the cell size
  // CasesCsCtLongB but keeps its own CarteLong (120) and position CarteLeftDmrB (8).
  models::copyStyle(from, cellsFirst);
  for (Field f : {TxtComtTxCouleur, FondClrCasesVides, TxtCasesNmPolice, TxtCasesNmGrasYN, SpeTxtComtYN,
                  TxtSpeLgn2, TxtCpnYN, TxtCpnLgn1})
    EXPECT_EQ(cellsFirst.text(f), from.text(f)) << f;
  EXPECT_EQ(cellsFirst.number(TraitsCarteTaille), 9);
  EXPECT_EQ(cellsFirst.number(CasesCsCtLongB), 18);
  EXPECT_EQ(cellsFirst.number(CarteLong), 120);
  EXPECT_EQ(cellsFirst.number(CarteLeftDmrB), 8);

  Element cardFirst = newCard(wide("LT", "1"));
  // A mode "1" target takes CarteLong 150 instead and keeps its own CasesCsCtLongB 15.
  models::copyStyle(from, cardFirst);
  EXPECT_EQ(cardFirst.number(CarteLong), 150);
  EXPECT_EQ(cardFirst.number(CasesCsCtLongB), 15);
}

TEST(NewPicture, StartsWithoutAPictureAt8mmFromTheCorner) {
  Element e;
  // A new picture element is valid, takes its argument as name, and sits at 8, 8 with 100 x 80.
  models::newPictureElement(e, "Picture4");
  EXPECT_EQ(e.text(CarteOuImageCI), "I");
  EXPECT_EQ(e.text(ValidePourImpressYN), "Y");
  EXPECT_EQ(e.text(SpecialOYH), "Picture4");
  EXPECT_EQ(e.number(ImageLeftDmr), 8);
  EXPECT_EQ(e.number(ImageTopDmr), 8);
  EXPECT_EQ(e.number(ImageLong), 100);
  EXPECT_EQ(e.number(ImageLarg), 80);
}

TEST(ChooseFont, TakesTheLastEqualNameThenArialOrItsStandInThenTheFirst) {
  const QStringList fonts{"DejaVu Sans", "arial", "Liberation Serif", "dejavu sans"};
  // Names match without regard to case, and the last match wins (3 rather than 0); with no match
  // the choice falls to "arial" (1), or else to "Liberation Sans" when no Arial is listed; failing
  // both it is the first font, and an empty list gives -1.
  EXPECT_EQ(models::chooseFont(fonts, "DEJAVU SANS"), 3);
  EXPECT_EQ(models::chooseFont(fonts, "Comic"), 1);
  EXPECT_EQ(models::chooseFont({"Liberation Serif", "Liberation Sans"}, "Arial"), 1);
  EXPECT_EQ(models::chooseFont({"Liberation Serif", "DejaVu Sans"}, "Comic"), 0);
  EXPECT_EQ(models::chooseFont({}, "Arial"), -1);
}

} // namespace
