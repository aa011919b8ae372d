/*
 * Tests the element limits. It covers RecupLimites's bounds by game kind, paper and orientation;
 * what an unknown paper or orientation does; how isBingo reads the kind text; checkField's reading
 * of a typed value against bounds; the English and French range and title texts; and
 * ControleCalculTailleTraitPolice's count of style sizes within bounds.
 */
#include "models/ElementLimits.h"

#include <gtest/gtest.h>

using models::Bounds;
using models::CheckOutcome;
using models::Measure;
using models::RecupLimites;

namespace {

struct BoundsCase {
  bool bingo;
  const char* paper;
  const char* orientation;
  Measure measure;
  Bounds expected;
};

class RecupLimitesTable : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(RecupLimitesTable, GivesTheBoundsOfGamePaperAndOrientation) {
  const BoundsCase& c = GetParam();
  // Starts from empty bounds and checks only the case's measure.
  EXPECT_EQ(RecupLimites({}, c.bingo, c.paper, c.orientation)[c.measure], c.expected);
}

// Portrait and landscape swap the across and down bounds: the left margin reaches 192 in portrait
// and 279 in landscape, and the top margin does the reverse. Bingo has its own card length and
// width minimums. A3 gives 0 to 0 for the card length and the image left margin, but 50 to 100 for
// TraitsCasesTaille.
INSTANTIATE_TEST_SUITE_P(
    Bounds, RecupLimitesTable,
    ::testing::Values(BoundsCase{false, "A4", "Port", Measure::CarteLeftDmr, {6, 192}},
                      BoundsCase{false, "A4", "Pays", Measure::CarteLeftDmr, {6, 279}},
                      BoundsCase{false, "A4", "Port", Measure::CarteTopDmr, {6, 279}},
                      BoundsCase{false, "A4", "Pays", Measure::CarteTopDmr, {6, 192}},
                      BoundsCase{false, "A4", "Port", Measure::CarteLong, {120, 190}},
                      BoundsCase{false, "A4", "Pays", Measure::CarteLong, {120, 277}},
                      BoundsCase{true, "A4", "Port", Measure::CarteLong, {80, 190}},
                      BoundsCase{true, "A4", "Pays", Measure::CarteLong, {90, 277}},
                      BoundsCase{false, "A4", "Port", Measure::CarteLarg, {60, 190}},
                      BoundsCase{true, "A4", "Pays", Measure::CarteLarg, {90, 190}},
                      BoundsCase{true, "A4", "Port", Measure::CasesCsCtLarg, {5, 50}},
                      BoundsCase{false, "A4", "Port", Measure::ImageLong, {10, 192}},
                      BoundsCase{false, "A4", "Pays", Measure::ImageLarg, {10, 192}},
                      BoundsCase{false, "A4", "Pays", Measure::ImageTopDmr, {6, 192}},
                      BoundsCase{true, "A4", "Pays", Measure::CartVrtIntervDmrFin, {2, 20}},
                      BoundsCase{false, "A4", "Port", Measure::CartHrzInterv, {1, 20}},
                      BoundsCase{false, "A4", "Port", Measure::TxtComtTxTaille, {4, 50}},
                      BoundsCase{true, "A4", "Pays", Measure::TraitsCarteTaille, {4, 10}},
                      BoundsCase{false, "A3", "Port", Measure::CarteLong, {0, 0}},
                      BoundsCase{true, "A3", "Pays", Measure::ImageLeftDmr, {0, 0}},
                      BoundsCase{false, "A3", "Pays", Measure::TraitsCasesTaille, {50, 100}}));

TEST(RecupLimites, AnUnknownPaperOrOrientationKeepsTheBoundsAsTheyWere) {
  // The first argument is what comes back when paper or orientation is not recognised: A5,
  // "Oblique", or both empty return a4 unchanged.
  const auto a4 = RecupLimites({}, false, "A4", "Port");
  EXPECT_EQ(RecupLimites(a4, true, "A5", "Port"), a4);
  EXPECT_EQ(RecupLimites(a4, true, "A3", "Oblique"), a4);
  EXPECT_EQ(RecupLimites(a4, false, "", ""), a4);
}

TEST(RecupLimites, TheGameKindTextCountsEmptyAsLoto) {
  // Only "BNG" is bingo; both "" and "LT" count as loto.
  EXPECT_FALSE(models::isBingo(""));
  EXPECT_FALSE(models::isBingo("LT"));
  EXPECT_TRUE(models::isBingo("BNG"));
}

struct CheckCase {
  const char* text;
  CheckOutcome outcome;
  qint32 value;
};

class CheckFieldTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckFieldTable, AcceptsOnlyAWholeNonZeroNumberWithinTheBounds) {
  const CheckCase& c = GetParam();
  // Bounds are 120 to 190 inclusive, and the value is compared only when the text was read as a
  // number.
  const auto check = models::checkField(QString::fromUtf8(c.text), Bounds{120, 190});
  EXPECT_EQ(check.outcome, c.outcome);
  if (c.outcome != CheckOutcome::NotNumber) {
    EXPECT_EQ(check.value, c.value);
  }
}

// Leading spaces and a plus sign are accepted, but a trailing space or a letter is not. "-150" is
// read but is out of range, "-0" counts as zero, and eleven nines are too large to be read as a
// number.
INSTANTIATE_TEST_SUITE_P(
    Texts, CheckFieldTable,
    ::testing::Values(
        CheckCase{"120", CheckOutcome::Accepted, 120}, CheckCase{"190", CheckOutcome::Accepted, 190},
        CheckCase{"119", CheckOutcome::OutOfRange, 119}, CheckCase{"191", CheckOutcome::OutOfRange, 191},
        CheckCase{"  150", CheckOutcome::Accepted, 150}, CheckCase{"+150", CheckOutcome::Accepted, 150},
        CheckCase{"-150", CheckOutcome::OutOfRange, -150}, CheckCase{"0", CheckOutcome::Zero, 0},
        CheckCase{"-0", CheckOutcome::Zero, 0}, CheckCase{"", CheckOutcome::NotNumber, 0},
        CheckCase{"   ", CheckOutcome::NotNumber, 0}, CheckCase{"12a", CheckOutcome::NotNumber, 0},
        CheckCase{"150 ", CheckOutcome::NotNumber, 0}, CheckCase{"-", CheckOutcome::NotNumber, 0},
        CheckCase{"99999999999", CheckOutcome::NotNumber, 0}));

TEST(CheckField, ZeroIsRefusedEvenWhereTheBoundsHoldIt) {
  // Zero is refused before the bounds are looked at, even with {0, 0} or {-5, 5}.
  EXPECT_EQ(models::checkField("0", Bounds{0, 0}).outcome, CheckOutcome::Zero);
  EXPECT_EQ(models::checkField("0", Bounds{-5, 5}).outcome, CheckOutcome::Zero);
}

TEST(MeasureTexts, RangeMessageJoinsTheBoundsInTheLanguage) {
  // Both languages fill in both bounds and the unit; TraitsCasesTaille has no unit, which leaves a
  // space before the full stop.
  EXPECT_EQ(models::measureTexts(Measure::CarteLong, {120, 190}, true).range,
            "Value must be between 120 and 190 millimeters.");
  EXPECT_EQ(models::measureTexts(Measure::CarteLong, {120, 190}, false).range,
            QString::fromUtf8("La valeur doit être comprise entre 120 et 190 millimètres."));
  EXPECT_EQ(models::measureTexts(Measure::TraitsCasesTaille, {4, 10}, true).range,
            "The size must be between 4 and 10 .");
  EXPECT_EQ(models::measureTexts(Measure::ImageLeftDmr, {6, 192}, true).title,
            "Left margin - Between the page and the image");
}

TEST(ControleCalculTailleTraitPolice, CountsTheStyleSizesWithinBoundsAndNeverZero) {
  using namespace models::tprespers;
  const auto limits = RecupLimites({}, false, "A4", "Port");
  Element e;
  // An element with no sizes set counts none.
  EXPECT_EQ(models::ControleCalculTailleTraitPolice(e, limits), 0);
  e.setNumber(TxtComtTxTaille, 10);
  e.setNumber(TxtCasesNmTaille, 24);
  e.setNumber(TraitsCasesTaille, 5);
  e.setNumber(TraitsCarteTaille, 10);
  // All four sizes lie within the A4 portrait loto bounds, so all four count.
  EXPECT_EQ(models::ControleCalculTailleTraitPolice(e, limits), 4);
  e.setNumber(TraitsCarteTaille, 11);
  e.setNumber(TxtCasesNmTaille, 0);
  // Raising TraitsCarteTaille to 11 and setting TxtCasesNmTaille to 0 takes two off the count.
  EXPECT_EQ(models::ControleCalculTailleTraitPolice(e, limits), 2);
}

} // namespace
