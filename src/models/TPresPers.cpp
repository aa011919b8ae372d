/*
 * Defines the fixed-width text layout of a presentation-model record and turns a model in memory
 * back into records. layout() builds the RecordLayout once, on its first call, and every reader
 * and writer shares that one instance. isNumber splits the fields into integers and texts. Both
 * the reader, which parses records into Element, and GenerePresentationRetourModele, which formats
 * them back, branch on isNumber, so each field is parsed and formatted the same way in both
 * directions. The order of the layout list has to match the Field enum.
 */
#include "models/TPresPers.h"

namespace models::tprespers {

// A function-local static is built once and thread-safely on first use, and the returned reference
// stays valid for the life of the program.
const platform::RecordLayout& layout() {
  // Each pair is a field name and its width in characters. The entries follow the Field enum one
  // for one, so a new field goes at the same place in both lists.
  static const platform::RecordLayout l(QStringLiteral("TPresPers"), {{"IdPres", 3},
                                                                      {"NomModeleFich", 5},
                                                                      {"Orientation", 4},
                                                                      {"NbCartesImpr", 2},
                                                                      {"NbImagesImpr", 2},
                                                                      {"CarteOuImageCI", 1},
                                                                      {"CarteOuImageVisibleYN", 1},
                                                                      {"CarteOuImageVisibleYNB", 1},
                                                                      {"CarteOuImageVisibleYNI", 1},
                                                                      {"SensCartCase1CaseCart2", 1},
                                                                      {"FormatPageA4A3", 2},
                                                                      {"ValidePourImpressYN", 1},
                                                                      {"PublicYN", 1},
                                                                      {"NomFichierImage", 25},
                                                                      {"ExtensionImg", 4},
                                                                      {"PourReducImg", 3},
                                                                      {"CarteNumerotationYN", 1},
                                                                      {"CarteNumerotationTailleStyle", 5},
                                                                      {"CarteNumerotationPos", 2},
                                                                      {"CarteLeftDmr", 5},
                                                                      {"CarteTopDmr", 5},
                                                                      {"CarteLong", 5},
                                                                      {"CarteLarg", 5},
                                                                      {"CasesCsCtLong", 5},
                                                                      {"CasesCsCtLarg", 5},
                                                                      {"CarteLeftDmrB", 5},
                                                                      {"CarteTopDmrB", 5},
                                                                      {"CarteLongB", 5},
                                                                      {"CarteLargB", 5},
                                                                      {"CasesCsCtLongB", 5},
                                                                      {"CasesCsCtLargB", 5},
                                                                      {"ImageLeftDmr", 5},
                                                                      {"ImageTopDmr", 5},
                                                                      {"ImageLong", 5},
                                                                      {"ImageLarg", 5},
                                                                      {"ImageLongPix", 6},
                                                                      {"ImageLargPix", 6},
                                                                      {"TailleKO", 6},
                                                                      {"CartHrzIntervDmr", 5},
                                                                      {"CartHrzInterv", 5},
                                                                      {"CartHrzIntervFin", 5},
                                                                      {"CartVrtIntervDmr", 5},
                                                                      {"CartVrtInterv", 5},
                                                                      {"CartVrtIntervFin", 5},
                                                                      {"CartHrzIntervDmrB", 5},
                                                                      {"CartHrzIntervB", 5},
                                                                      {"CartHrzIntervFinB", 5},
                                                                      {"CartVrtIntervDmrB", 5},
                                                                      {"CartVrtIntervB", 5},
                                                                      {"CartVrtIntervFinB", 5},
                                                                      {"TxtComtTxTaille", 3},
                                                                      {"TxtComtTxPolice", 25},
                                                                      {"TxtComtTxCouleur", 10},
                                                                      {"TxtComtTxGrasYN", 1},
                                                                      {"TxtCasesNmTaille", 3},
                                                                      {"TxtCasesNmPolice", 25},
                                                                      {"TxtCasesNmCouleur", 10},
                                                                      {"TxtCasesNmGrasYN", 1},
                                                                      {"FondClrCasesVides", 10},
                                                                      {"FondClrCasesNumer", 10},
                                                                      {"FondClrCarteSeule", 10},
                                                                      {"TraitsCasesClr", 10},
                                                                      {"TraitsCarteClr", 10},
                                                                      {"TraitsImageClr", 10},
                                                                      {"TraitsCasesTaille", 3},
                                                                      {"TraitsCarteTaille", 3},
                                                                      {"TraitsImageTaille", 3},
                                                                      {"TraitsCasesStyle", 3},
                                                                      {"TraitsCarteStyle", 3},
                                                                      {"TraitsImageStyle", 3},
                                                                      {"CasesFondNoClrYN", 1},
                                                                      {"CarteFondNoClrYN", 1},
                                                                      {"SpeTxtComtYN", 1},
                                                                      {"TxtSpeLgn1", 75},
                                                                      {"TxtSpeLgn2", 75},
                                                                      {"TypeLtBng", 3},
                                                                      {"TxtCpnYN", 1},
                                                                      {"TxtCpnLgn1", 35},
                                                                      {"TxtCpnLgn2", 35},
                                                                      {"SpecialOYH", 12},
                                                                      {"CartModeEcoImprYN", 3}});
  return l;
}

bool isNumber(Field field) {
  // The two ranges depend on the enum order: CarteLeftDmr to CartVrtIntervFinB covers 31 fields
  // (ImageLongPix, ImageLargPix and TailleKO included), and with the two text sizes and the three
  // line widths that makes 36. A text field inserted inside either range would silently become a
  // number. The three TraitsStyle fields stay text even though they are as wide as the widths.
  return (field >= CarteLeftDmr && field <= CartVrtIntervFinB) || field == TxtComtTxTaille ||
         field == TxtCasesNmTaille || (field >= TraitsCasesTaille && field <= TraitsImageTaille);
}

// Place 0 never reads the model: its number fields get a literal 0 and its text fields are
// skipped, so index 0 of the model may hold anything. For place 5 with a CarteLong of -15, IdPres
// becomes "5" and CarteLong becomes "-15", which uses three of its five characters.
platform::Record GenerePresentationRetourModele(const Model& model, int place) {
  platform::Record record(layout());
  // IdPres is written from place rather than from the element's stored text, so a saved file is
  // always numbered 0 to 35 in order, which is what the reader requires.
  record.setText(IdPres, QString::number(place));
  // Starts after IdPres so that IdPres, a text field, is not overwritten by the element's own
  // IdPres text.
  for (int f = IdPres + 1; f < FieldCount; ++f) {
    const auto field = static_cast<Field>(f);
    if (isNumber(field))
      record.setText(field, QString::number(place == 0 ? 0 : model[place].number(field)));
    else if (place != 0)
      record.setText(field, model[place].text(field));
  }
  return record;
}

} // namespace models::tprespers
