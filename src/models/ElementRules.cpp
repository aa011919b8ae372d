/*
 * Applies ElementLimits to the elements of a Model and keeps their derived fields in step.
 * Model-wide settings are stored as copies on every element. modelWide reads them from element 1,
 * setModelWide writes them to elements 1 to ElementCount, and limitsFor turns them into bounds.
 * The recompute functions check an element's entered values for its construction mode, and only
 * when all pass do they mark it as a printable card and derive its other sizes through CardSizes.
 * CentrageCarte and newCardElement set values first and then go through that same recompute.
 */
#include "models/ElementRules.h"

#include "models/CardSizes.h"
#include "shell/InterfaceTexts.h"
#include "texts/AABPresCart.h"

namespace models {

using namespace models::tprespers;

namespace {
const QString Y = QStringLiteral("Y");

// Field and measure are passed separately because the cells-first fields (the ones ending in B)
// are judged by the bounds of their card-first counterparts.
bool accepted(const Element& e, Field field, const ElementLimits& limits, Measure measure) {
  return limits[measure].accepts(e.number(field));
}

// Mode "1" checks the two margins, the card length and width, and all four style sizes. && stops
// at the first refusal.
bool cardFirstPasses(const Element& e, const ElementLimits& l) {
  return accepted(e, CarteLeftDmr, l, Measure::CarteLeftDmr) &&
         accepted(e, CarteTopDmr, l, Measure::CarteTopDmr) && accepted(e, CarteLong, l, Measure::CarteLong) &&
         accepted(e, CarteLarg, l, Measure::CarteLarg) && ControleCalculTailleTraitPolice(e, l) == 4;
}

// Mode "2" checks the margins, the cell sizes and the intervals of the B fields. The end intervals
// use the CartHrzIntervDmrFin and CartVrtIntervDmrFin bounds.
bool cellsFirstPasses(const Element& e, const ElementLimits& l) {
  return accepted(e, CarteLeftDmrB, l, Measure::CarteLeftDmr) &&
         accepted(e, CarteTopDmrB, l, Measure::CarteTopDmr) &&
         accepted(e, CasesCsCtLongB, l, Measure::CasesCsCtLong) &&
         accepted(e, CasesCsCtLargB, l, Measure::CasesCsCtLarg) &&
         accepted(e, CartHrzIntervDmrB, l, Measure::CartHrzIntervDmrFin) &&
         accepted(e, CartHrzIntervB, l, Measure::CartHrzInterv) &&
         accepted(e, CartVrtIntervDmrB, l, Measure::CartVrtIntervDmrFin) &&
         accepted(e, CartVrtIntervB, l, Measure::CartVrtInterv) && ControleCalculTailleTraitPolice(e, l) == 4;
}

// What a style copy takes over whatever the construction mode.
constexpr Field StyleFields[] = {TxtComtTxCouleur,  TxtCasesNmCouleur, FondClrCasesVides, FondClrCasesNumer,
                                 FondClrCarteSeule, TraitsCasesClr,    TraitsCarteClr,    TxtComtTxTaille,
                                 TxtCasesNmTaille,  TraitsCasesTaille, TraitsCarteTaille, TxtComtTxPolice,
                                 TxtCasesNmPolice,  TxtComtTxGrasYN,   TxtCasesNmGrasYN,  SpeTxtComtYN,
                                 TxtSpeLgn1,        TxtSpeLgn2,        TxtCpnYN,          TxtCpnLgn1,
                                 TxtCpnLgn2};
// The sizes a style copy takes when the target builds cells-first. A card-first target takes only
// the card length and width, because its cells are derived from them.
constexpr Field CellsFirstSizes[] = {CasesCsCtLongB,    CasesCsCtLargB,    CartHrzIntervDmrB,
                                     CartHrzIntervFinB, CartVrtIntervDmrB, CartVrtIntervFinB,
                                     CartHrzIntervB,    CartVrtIntervB};
constexpr Field CardFirstSizes[] = {CarteLong, CarteLarg};

// isNumber decides whether the value goes through the number or the text accessors.
void copy(const Element& from, Element& to, Field f) {
  if (isNumber(f))
    to.setNumber(f, from.number(f));
  else
    to.setText(f, from.text(f));
}

// Starting sizes for a new card. With the loto defaults, mode "2" derives a card of 5 + 9*15 + 8*3
// + 5 = 169 by 5 + 3*20 + 2*6 + 5 = 82. The bingo defaults give 5 + 5*15 + 4*2 + 5 = 93 by 5 +
// 6*15 + 5*2 + 5 = 95.
struct CardDefaults {
  int cellLong, cellLarg, hrzEnds, vrtEnds, hrz, vrt, marginTopB, marginLeftB, cardLong, cardLarg;
};
constexpr CardDefaults LotoDefaults{15, 20, 5, 5, 3, 6, 8, 8, 120, 60};
constexpr CardDefaults BingoDefaults{15, 15, 5, 5, 2, 2, 6, 6, 95, 95};
} // namespace

ModelWide modelWide(const Model& model) {
  // Elements are numbered from 1, and element 1 is taken as holding the model-wide values.
  const Element& first = model[1];
  return {first.text(Orientation), first.text(FormatPageA4A3), first.text(SensCartCase1CaseCart2),
          first.text(TypeLtBng)};
}

void setModelWide(Model& model, const ModelWide& wide) {
  // Writes every element so that the copies read back by modelWide agree.
  for (int n = 1; n <= ElementCount; ++n) {
    model[n].setText(Orientation, wide.orientation);
    model[n].setText(FormatPageA4A3, wide.paper);
    model[n].setText(SensCartCase1CaseCart2, wide.mode);
    model[n].setText(TypeLtBng, wide.kind);
  }
}

ElementLimits limitsFor(const ModelWide& wide) {
  // Passes an empty current. An unknown paper or orientation therefore yields all-zero bounds, and
  // every check against them fails.
  return RecupLimites({}, wide.bingo(), wide.paper, wide.orientation);
}

// Only the exact text "2" is cells-first; anything else, empty included, is mode "1".
bool cellsFirst(const Element& element) { return element.text(SensCartCase1CaseCart2) == QLatin1String("2"); }

bool ControleCalculMajArrImpressA(Element& element, const ElementLimits& limits, bool bingo) {
  // On refusal the element is left exactly as it was. On success it is marked "C" and "Y" and then
  // its cells and intervals are derived.
  if (!cardFirstPasses(element, limits)) return false;
  element.setText(CarteOuImageCI, QStringLiteral("C"));
  element.setText(ValidePourImpressYN, Y);
  deriveCardFirst(element, bingo);
  return true;
}

bool ControleCalculMajArrImpressB(Element& element, const ElementLimits& limits, bool bingo) {
  // Same sequence for mode "2", where the derived values are the card length and width held in
  // CarteLongB and CarteLargB.
  if (!cellsFirstPasses(element, limits)) return false;
  element.setText(CarteOuImageCI, QStringLiteral("C"));
  element.setText(ValidePourImpressYN, Y);
  deriveCellsFirst(element, bingo);
  return true;
}

bool recomputeByMode(Element& element, const ElementLimits& limits, bool bingo) {
  return cellsFirst(element) ? ControleCalculMajArrImpressB(element, limits, bingo)
                             : ControleCalculMajArrImpressA(element, limits, bingo);
}

// Checks the four picture measures, then only switches CarteOuImageCI to "I"; ValidePourImpressYN
// and the sizes are not touched.
bool ControleCalculMajArrImageCarte(Element& element, const ElementLimits& limits) {
  if (!accepted(element, ImageLeftDmr, limits, Measure::ImageLeftDmr) ||
      !accepted(element, ImageTopDmr, limits, Measure::ImageTopDmr) ||
      !accepted(element, ImageLong, limits, Measure::ImageLong) ||
      !accepted(element, ImageLarg, limits, Measure::ImageLarg))
    return false;
  element.setText(CarteOuImageCI, QStringLiteral("I"));
  return true;
}

// In mode "2" the length is derived on a copy, so the element itself is unchanged. With the loto
// defaults this gives 169.
std::optional<int> cardLength(const Element& element, const ElementLimits& limits, bool bingo) {
  if (!cellsFirst(element)) {
    if (!cardFirstPasses(element, limits)) return std::nullopt;
    return element.number(CarteLong);
  }
  if (!cellsFirstPasses(element, limits)) return std::nullopt;
  Element derived = element;
  deriveCellsFirst(derived, bingo);
  return derived.number(CarteLongB);
}

// Centres on the A4 width using integer division. For example, a portrait card of length 120 gives
// 105 - 60 = 45, or 105 - 85 = 20 with a coupon. The new margin stays written even when the
// recompute that follows refuses it.
bool CentrageCarte(Element& element, const ElementLimits& limits, const ModelWide& wide) {
  const std::optional<int> length = cardLength(element, limits, wide.bingo());
  if (!length) return false;
  // The width of an A4 sheet whatever the paper.
  const int page = wide.landscape() ? 297 : 210;
  // A coupon adds 50 to the width being centred.
  const int coupon = element.text(TxtCpnYN) == Y ? 50 : 0;
  const int left = page / 2 - (*length + coupon) / 2;
  element.setNumber(cellsFirst(element) ? CarteLeftDmrB : CarteLeftDmr, left);
  return recomputeByMode(element, limits, wide.bingo());
}

// Picks the nearest earlier element marked "C". For example, n = 4 with element 3 a picture and
// element 2 a card gives 2. Element 1 has nothing before it and is refused.
StyleSource styleSource(const Model& model, int n) {
  if (n < 2) return {StyleSourceRefusal::FirstElement};
  for (int k = n - 1; k >= 1; --k)
    if (model[k].text(CarteOuImageCI) == QLatin1String("C")) return {StyleSourceRefusal::None, k};
  return {StyleSourceRefusal::NoEarlierCard};
}

QString styleRefusalMessage(StyleSourceRefusal refusal, bool english) {
  // Any value other than FirstElement gets the missing-last-card message.
  return InterfaceTexts::inLanguage(english).text(refusal == StyleSourceRefusal::FirstElement
                                                      ? texts::CopyImpossibleChooseOtherCard
                                                      : texts::CopyImpossibleLastCardMissing);
}

// The size fields follow the target's mode, not the source's. Nothing is recomputed here, so
// derived sizes and the "C"/"Y" marks wait for a later recompute.
void copyStyle(const Element& from, Element& to) {
  for (Field f : StyleFields)
    copy(from, to, f);
  if (cellsFirst(to))
    for (Field f : CellsFirstSizes)
      copy(from, to, f);
  else
    for (Field f : CardFirstSizes)
      copy(from, to, f);
}

void newCardElement(Element& e, const ModelWide& wide, const QString& caption) {
  const CardDefaults& d = wide.bingo() ? BingoDefaults : LotoDefaults;
  // Only an exact "2" in the model-wide mode makes a cells-first card; any other text gives mode
  // "1".
  e.setText(SensCartCase1CaseCart2,
            wide.mode == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1"));
  // Both sets of sizes are filled, so the element has values whichever mode it is later switched
  // to.
  e.setNumber(CasesCsCtLongB, d.cellLong);
  e.setNumber(CasesCsCtLargB, d.cellLarg);
  e.setNumber(CartHrzIntervDmrB, d.hrzEnds);
  e.setNumber(CartHrzIntervFinB, d.hrzEnds);
  e.setNumber(CartVrtIntervDmrB, d.vrtEnds);
  e.setNumber(CartVrtIntervFinB, d.vrtEnds);
  e.setNumber(CartHrzIntervB, d.hrz);
  e.setNumber(CartVrtIntervB, d.vrt);
  e.setNumber(CarteTopDmrB, d.marginTopB);
  e.setNumber(CarteLeftDmrB, d.marginLeftB);
  e.setNumber(CarteLong, d.cardLong);
  e.setNumber(CarteLarg, d.cardLarg);
  e.setNumber(CarteTopDmr, 8);
  e.setNumber(CarteLeftDmr, 8);
  for (Field f : {CarteOuImageVisibleYN, CarteOuImageVisibleYNB, TxtComtTxGrasYN, TxtCasesNmGrasYN})
    e.setText(f, Y);
  e.setText(TxtComtTxPolice, QStringLiteral("Arial"));
  e.setText(TxtCasesNmPolice, QStringLiteral("Arial"));
  for (Field f : {TxtComtTxCouleur, TxtCasesNmCouleur, TraitsCasesClr, TraitsCarteClr})
    e.setText(f, QStringLiteral("$00000000"));
  for (Field f : {FondClrCarteSeule, FondClrCasesNumer, FondClrCasesVides})
    e.setText(f, QStringLiteral("$00FCFCFC"));
  // The comment field shows what the model holds, so leaving it changes nothing.
  e.setNumber(TxtComtTxTaille, 10);
  e.setNumber(TxtCasesNmTaille, 24);
  e.setNumber(TraitsCarteTaille, 5);
  e.setNumber(TraitsCasesTaille, 5);
  e.setText(SpeTxtComtYN, QStringLiteral("2"));
  e.setText(SpecialOYH, caption);
  // The element is marked "C" and "Y" only if these defaults pass the limits of the model's paper
  // and orientation.
  recomputeByMode(e, limitsFor(wide), wide.bingo());
}

// Marked as a printable picture directly, without a check against limits, and with an empty image
// file name.
void newPictureElement(Element& e, const QString& caption) {
  e.setText(SpecialOYH, caption);
  e.setText(CarteOuImageCI, QStringLiteral("I"));
  e.setText(ValidePourImpressYN, Y);
  e.setText(NomFichierImage, QString());
  e.setNumber(ImageLeftDmr, 8);
  e.setNumber(ImageTopDmr, 8);
  e.setNumber(ImageLong, 100);
  e.setNumber(ImageLarg, 80);
  e.setText(CarteOuImageVisibleYNI, Y);
}

// Names are tried in order: the stored one, then Arial, then Liberation Sans. Each search runs
// from the end, so with duplicate names the last match wins. For example, {"arial", "Courier"}
// with a stored "Times" gives 0, and an empty list gives -1.
int chooseFont(const QStringList& fonts, const QString& stored) {
  // Arial, or the free font that stands for it where Arial is not installed.
  for (const QString& name : {stored, QStringLiteral("Arial"), QStringLiteral("Liberation Sans")})
    for (int i = int(fonts.size()) - 1; i >= 0; --i)
      if (fonts[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return fonts.isEmpty() ? -1 : 0;
}

} // namespace models
