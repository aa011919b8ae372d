/*
 * Holds the bounds tables behind RecupLimites and the checks that read them. RecupLimites starts
 * from a zero-filled ElementLimits. It fills it either with the A3 line sizes alone, or with the
 * shared A4 rows plus the card rows of the game, taking each row's portrait or landscape pair.
 * checkField turns typed text into a FieldCheck against one Bounds, and measureTexts builds a
 * measure's title and range message. ControleCalculTailleTraitPolice counts how many of an
 * element's four style sizes their bounds accept.
 */
#include "models/ElementLimits.h"

#include "shell/InterfaceTexts.h"
#include "texts/AABPresCart.h"
#include "texts/AAFrameCartePresB.h"

namespace models {

using namespace models::tprespers;

namespace {
// Bounds of one measure in each orientation. Horizontal measures take 192 as their portrait
// maximum and 279 in landscape, and vertical ones take the reverse.
struct Row {
  Measure measure;
  Bounds portrait, landscape;
};
// A4 bounds shared by both games; the card's length and width differ by game below.
constexpr Row A4Rows[] = {
    {Measure::CarteLeftDmr, {6, 192}, {6, 279}},      {Measure::CarteTopDmr, {6, 279}, {6, 192}},
    {Measure::CasesCsCtLong, {5, 50}, {5, 50}},       {Measure::CasesCsCtLarg, {5, 50}, {5, 50}},
    {Measure::ImageLeftDmr, {6, 192}, {6, 279}},      {Measure::ImageTopDmr, {6, 279}, {6, 192}},
    {Measure::ImageLong, {10, 192}, {10, 279}},       {Measure::ImageLarg, {10, 279}, {10, 192}},
    {Measure::CartHrzIntervDmrFin, {2, 20}, {2, 20}}, {Measure::CartVrtIntervDmrFin, {2, 20}, {2, 20}},
    {Measure::CartHrzInterv, {1, 20}, {1, 20}},       {Measure::CartVrtInterv, {1, 20}, {1, 20}},
    {Measure::TxtComtTxTaille, {4, 50}, {4, 50}},     {Measure::TxtCasesNmTaille, {4, 50}, {4, 50}},
    {Measure::TraitsCasesTaille, {4, 10}, {4, 10}},   {Measure::TraitsCarteTaille, {4, 10}, {4, 10}},
};
// Loto card rows, written after A4Rows. The two tables name disjoint measures, so neither
// overwrites the other.
constexpr Row LotoCard[] = {{Measure::CarteLong, {120, 190}, {120, 277}},
                            {Measure::CarteLarg, {60, 190}, {60, 190}}};
// Bingo card rows: the minimum length is 80 in portrait but 90 in landscape.
constexpr Row BingoCard[] = {{Measure::CarteLong, {80, 190}, {90, 277}},
                             {Measure::CarteLarg, {90, 190}, {90, 190}}};

// Texts of the frame's measures: title and start of the range message.
struct MeasureWords {
  TextId title, prefix;
  bool lines; // line sizes end with " ." rather than the millimetres
};
// Indexed by the Measure value, so the rows must keep the enum's order. The static_assert below
// checks only the count.
const MeasureWords MeasureTextIds[] = {
    {texts::CardLeftMarginMeasure, texts::TheValueMustBeBetween, false},       // CarteLeftDmr
    {texts::CardTopMarginMeasure, texts::ValueMustBeBetween, false},           // CarteTopDmr
    {texts::CardLengthMeasure, texts::ValueMustBeBetween, false},              // CarteLong
    {texts::CardWidthMeasure, texts::ValueMustBeBetween, false},               // CarteLarg
    {texts::BoxLengthMeasure, texts::ValueMustBeBetween, false},               // CasesCsCtLong
    {texts::BoxWidthMeasure, texts::ValueMustBeBetween, false},                // CasesCsCtLarg
    {texts::PictureLeftMarginMeasure, texts::TheValueMustBeBetween, false},    // ImageLeftDmr
    {texts::PictureTopMarginMeasure, texts::ValueMustBeBetween, false},        // ImageTopDmr
    {texts::PictureLengthMeasure, texts::TheValueMustBeBetween, false},        // ImageLong
    {texts::PictureWidthMeasure, texts::TheValueMustBeBetween, false},         // ImageLarg
    {texts::BoxCardHorizontalGapMeasure, texts::TheValueMustBeBetween, false}, // CartHrzIntervDmrFin
    {texts::BoxHorizontalGapMeasure, texts::TheValueMustBeBetween, false},     // CartHrzInterv
    {texts::BoxCardVerticalGapMeasure, texts::TheValueMustBeBetween, false},   // CartVrtIntervDmrFin
    {texts::BoxVerticalGapMeasure, texts::TheValueMustBeBetween, false},       // CartVrtInterv
    {texts::CommentFontSizeMeasure, texts::FontMustBeBetween, false},          // TxtComtTxTaille
    {texts::NumberFontSizeMeasure, texts::FontMustBeBetween, false},           // TxtCasesNmTaille
    {texts::BoxLineSizeMeasure, texts::SizeMustBeBetween, true},               // TraitsCasesTaille
    {texts::CardLineSizeMeasure, texts::SizeMustBeBetween, true},              // TraitsCarteTaille
};
static_assert(std::size(MeasureTextIds) == std::size_t(Measure::Count));

// Pairs each style-size field of an element with the Measure whose bounds judge it.
constexpr std::pair<Field, Measure> StyleSizes[] = {{TxtComtTxTaille, Measure::TxtComtTxTaille},
                                                    {TxtCasesNmTaille, Measure::TxtCasesNmTaille},
                                                    {TraitsCasesTaille, Measure::TraitsCasesTaille},
                                                    {TraitsCarteTaille, Measure::TraitsCarteTaille}};
} // namespace

// The comparison is case-sensitive, so "lt" counts as bingo. Only empty text or exactly "LT"
// counts as loto.
bool isBingo(const QString& TypeLtBng) { return !TypeLtBng.isEmpty() && TypeLtBng != QLatin1String("LT"); }

ElementLimits RecupLimites(const ElementLimits& current, bool bingo, const QString& paper,
                           const QString& orientation) {
  // Only "Port" and "Pays" are recognised. Any other orientation, like an unknown paper, returns
  // current untouched.
  const bool portrait = orientation == QLatin1String("Port");
  if ((paper != QLatin1String("A4") && paper != QLatin1String("A3")) ||
      (!portrait && orientation != QLatin1String("Pays")))
    return current;
  // Starts with every Bounds at {0, 0}. Since accepts refuses zero as well, any measure left at
  // {0, 0} accepts no value at all.
  ElementLimits limits;
  if (paper == QLatin1String("A3")) {
    // Nothing fits an A3 model but its line sizes.
    limits[Measure::TraitsCasesTaille] = {50, 100};
    limits[Measure::TraitsCarteTaille] = {50, 100};
    return limits;
  }
  for (const Row& row : A4Rows)
    limits[row.measure] = portrait ? row.portrait : row.landscape;
  for (const Row& row : bingo ? BingoCard : LotoCard)
    limits[row.measure] = portrait ? row.portrait : row.landscape;
  return limits;
}

FieldCheck checkField(const QString& text, Bounds bounds) {
  // Only spaces are skipped; a leading tab makes the text not a number.
  qsizetype start = 0;
  while (start < text.size() && text[start] == u' ')
    ++start;
  const QStringView number = QStringView(text).mid(start);
  // A leading '+' or '-' is counted as one character so the digit loop starts after it.
  const qsizetype sign = !number.isEmpty() && (number.front() == u'-' || number.front() == u'+') ? 1 : 0;
  // Requires at least one character after the sign, so "", "   " and "+" are all refused.
  bool ok = number.size() > sign;
  for (qsizetype i = sign; ok && i < number.size(); ++i)
    ok = number[i] >= u'0' && number[i] <= u'9';
  // toInt runs only on sign-and-digit text; its ok flag still catches values beyond qint32, such
  // as "99999999999".
  const qint32 value = ok ? number.toInt(&ok, 10) : 0;
  if (!ok) return {CheckOutcome::NotNumber};
  // Zero is reported before the bounds are looked at. For example, "-0" gives Zero, "  +12"
  // against {5, 50} gives Accepted with 12, and "-3" against {1, 20} gives OutOfRange with -3.
  if (value == 0) return {CheckOutcome::Zero, 0};
  if (value < bounds.min || value > bounds.max) return {CheckOutcome::OutOfRange, value};
  return {CheckOutcome::Accepted, value};
}

MeasureTexts measureTexts(Measure measure, Bounds bounds, bool english) {
  const MeasureWords& m = MeasureTextIds[std::size_t(measure)];
  const InterfaceTexts& texts = InterfaceTexts::inLanguage(english);
  // Line sizes end in " ." and the other measures end in the millimetres suffix. For
  // TraitsCasesTaille on A4 the message reads prefix, "4", joiner, "10", " .".
  const QString suffix = m.lines ? QStringLiteral(" .") : texts.text(texts::MillimetresSuffix);
  return {texts.text(m.title), texts.text(m.prefix) + QString::number(bounds.min) +
                                   texts.text(texts::AndJoiner) + QString::number(bounds.max) + suffix};
}

QString notNumberMessage(bool english) {
  return InterfaceTexts::inLanguage(english).text(texts::EnterValueInMillimetres);
}

// Each size is judged alone, so the result says how many passed but not which. Callers compare it
// with 4.
int ControleCalculTailleTraitPolice(const Element& element, const ElementLimits& limits) {
  int valid = 0;
  for (const auto& [field, measure] : StyleSizes)
    if (limits[measure].accepts(element.number(field))) ++valid;
  return valid;
}

} // namespace models
