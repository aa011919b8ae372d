#include "models/ElementLimits.h"

#include "shell/InterfaceTexts.h"

namespace models {

using namespace models::tprespers;

namespace {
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
constexpr Row LotoCard[] = {{Measure::CarteLong, {120, 190}, {120, 277}},
                            {Measure::CarteLarg, {60, 190}, {60, 190}}};
constexpr Row BingoCard[] = {{Measure::CarteLong, {80, 190}, {90, 277}},
                             {Measure::CarteLarg, {90, 190}, {90, 190}}};

struct Words {
  const char* title;
  const char* prefix;
};
struct MeasureWords {
  Words french, english;
  bool lines; // line sizes end with " ." rather than the millimetres
};
const MeasureWords Texts[] = {
    {{"Marge de gauche - Entre la page et la carte", "La valeur doit être comprise entre "},
     {"Left margin - Between the page and the card", "The value must be between "},
     false},
    {{"Marge du haut - Entre la page et la carte", "La valeur doit être comprise entre "},
     {"Top margin - Between page and card", "Value must be between "},
     false},
    {{"Longueur de la carte - En millimètres", "La valeur doit être comprise entre "},
     {"Length of the card - in millimeters", "Value must be between "},
     false},
    {{"Largeur de la carte - En millimètres", "La valeur doit être comprise entre "},
     {"Width of the card - in millimeters", "Value must be between "},
     false},
    {{"Longueur des cases - En millimètres", "La valeur doit être comprise entre "},
     {"Length of the boxes - in millimeters", "Value must be between "},
     false},
    {{"Largeur des cases - En millimètres", "La valeur doit être comprise entre "},
     {"Width of the boxes - in millimeters", "Value must be between "},
     false},
    {{"Marge de gauche - Entre la page et l'image", "La valeur doit être comprise entre "},
     {"Left margin - Between the page and the image", "The value must be between "},
     false},
    {{"Marge du haut - Entre la page et l'image", "La valeur doit être comprise entre "},
     {"Top margin - Between the page and the picture", "Value must be between "},
     false},
    {{"Longueur de l'image - En millimètres", "La valeur doit être comprise entre "},
     {"Image length - In millimeters", "The value must be between "},
     false},
    {{"Largeur de l'image - En millimètres", "La valeur doit être comprise entre "},
     {"Image width - In millimeters", "The value must be between "},
     false},
    {{"Intervalle Horizontal - Entre Cases et Carte - En millimètres", "La valeur doit être comprise entre "},
     {"Horizontal Interval - Between Boxes and Card - In millimeters", "The value must be between "},
     false},
    {{"Intervalle Horizontal - Entre les cases - En millimètres", "La valeur doit être comprise entre "},
     {"Horizontal interval - Between boxes - In millimeters", "The value must be between "},
     false},
    {{"Intervalle Vertical - Entre Cases et Carte - En millimètres", "La valeur doit être comprise entre "},
     {"Vertical Interval - Between Boxes and Card - In millimeters", "The value must be between "},
     false},
    {{"Intervalle Vertical - Entre les cases - En millimètres", "La valeur doit être comprise entre "},
     {"Vertical Interval - Between boxes - In millimeters", "The value must be between "},
     false},
    {{"Taille de la police - Texte Commentaire carte", "La police doit être comprise entre "},
     {"Font size - Text Card Comment", "The font must be between "},
     false},
    {{"Taille de la police - Texte Cases numérotées.", "La police doit être comprise entre "},
     {"Font size - Text Numbered Boxes.", "The font must be between "},
     false},
    {{"Taille des traits - Epaisseur traits Cases numérotées.", "La taille doit être comprise entre "},
     {"Line size - Lines of the numbered boxes", "The size must be between "},
     true},
    {{"Taille des traits - Epaisseur traits de la carte.", "La taille doit être comprise entre "},
     {"Line size - Outline of the card", "The size must be between "},
     true},
};
static_assert(std::size(Texts) == std::size_t(Measure::Count));

constexpr std::pair<Field, Measure> StyleSizes[] = {{TxtComtTxTaille, Measure::TxtComtTxTaille},
                                                    {TxtCasesNmTaille, Measure::TxtCasesNmTaille},
                                                    {TraitsCasesTaille, Measure::TraitsCasesTaille},
                                                    {TraitsCarteTaille, Measure::TraitsCarteTaille}};
} // namespace

bool isBingo(const QString& TypeLtBng) { return !TypeLtBng.isEmpty() && TypeLtBng != QLatin1String("LT"); }

ElementLimits RecupLimites(const ElementLimits& current, bool bingo, const QString& paper,
                           const QString& orientation) {
  const bool portrait = orientation == QLatin1String("Port");
  if ((paper != QLatin1String("A4") && paper != QLatin1String("A3")) ||
      (!portrait && orientation != QLatin1String("Pays")))
    return current;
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
  qsizetype start = 0;
  while (start < text.size() && text[start] == u' ')
    ++start;
  const QStringView number = QStringView(text).mid(start);
  const qsizetype sign = !number.isEmpty() && (number.front() == u'-' || number.front() == u'+') ? 1 : 0;
  bool ok = number.size() > sign;
  for (qsizetype i = sign; ok && i < number.size(); ++i)
    ok = number[i] >= u'0' && number[i] <= u'9';
  const qint32 value = ok ? number.toInt(&ok, 10) : 0;
  if (!ok) return {CheckOutcome::NotNumber};
  if (value == 0) return {CheckOutcome::Zero, 0};
  if (value < bounds.min || value > bounds.max) return {CheckOutcome::OutOfRange, value};
  return {CheckOutcome::Accepted, value};
}

MeasureTexts measureTexts(Measure measure, Bounds bounds, bool english) {
  const MeasureWords& m = Texts[std::size_t(measure)];
  const Words& w = english ? m.english : m.french;
  const InterfaceTexts& texts = InterfaceTexts::inLanguage(english);
  const QString suffix = m.lines ? QStringLiteral(" .") : texts.Lgn(1034);
  return {QString::fromUtf8(w.title), QString::fromUtf8(w.prefix) + QString::number(bounds.min) +
                                          texts.Lgn(1035) + QString::number(bounds.max) + suffix};
}

QString notNumberMessage(bool english) { return InterfaceTexts::inLanguage(english).Lgn(1036); }

int ControleCalculTailleTraitPolice(const Element& element, const ElementLimits& limits) {
  int valid = 0;
  for (const auto& [field, measure] : StyleSizes)
    if (limits[measure].accepts(element.number(field))) ++valid;
  return valid;
}

} // namespace models
