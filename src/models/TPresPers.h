#pragma once

#include "platform/Record.h"

#include <QString>

#include <array>

// The presentation-model record: one element of a model (702 bytes, 81 text fields).
// Every field is text on disk; the 36 "number" fields hold a signed integer as decimal
// text and are kept as integers in memory.
namespace models::tprespers {

enum Field {
  IdPres,
  NomModeleFich,
  Orientation,
  NbCartesImpr,
  NbImagesImpr,
  CarteOuImageCI,
  CarteOuImageVisibleYN,
  CarteOuImageVisibleYNB,
  CarteOuImageVisibleYNI,
  SensCartCase1CaseCart2,
  FormatPageA4A3,
  ValidePourImpressYN,
  PublicYN,
  NomFichierImage,
  ExtensionImg,
  PourReducImg,
  CarteNumerotationYN,
  CarteNumerotationTailleStyle,
  CarteNumerotationPos,
  CarteLeftDmr,
  CarteTopDmr,
  CarteLong,
  CarteLarg,
  CasesCsCtLong,
  CasesCsCtLarg,
  CarteLeftDmrB,
  CarteTopDmrB,
  CarteLongB,
  CarteLargB,
  CasesCsCtLongB,
  CasesCsCtLargB,
  ImageLeftDmr,
  ImageTopDmr,
  ImageLong,
  ImageLarg,
  ImageLongPix,
  ImageLargPix,
  TailleKO,
  CartHrzIntervDmr,
  CartHrzInterv,
  CartHrzIntervFin,
  CartVrtIntervDmr,
  CartVrtInterv,
  CartVrtIntervFin,
  CartHrzIntervDmrB,
  CartHrzIntervB,
  CartHrzIntervFinB,
  CartVrtIntervDmrB,
  CartVrtIntervB,
  CartVrtIntervFinB,
  TxtComtTxTaille,
  TxtComtTxPolice,
  TxtComtTxCouleur,
  TxtComtTxGrasYN,
  TxtCasesNmTaille,
  TxtCasesNmPolice,
  TxtCasesNmCouleur,
  TxtCasesNmGrasYN,
  FondClrCasesVides,
  FondClrCasesNumer,
  FondClrCarteSeule,
  TraitsCasesClr,
  TraitsCarteClr,
  TraitsImageClr,
  TraitsCasesTaille,
  TraitsCarteTaille,
  TraitsImageTaille,
  TraitsCasesStyle,
  TraitsCarteStyle,
  TraitsImageStyle,
  CasesFondNoClrYN,
  CarteFondNoClrYN,
  SpeTxtComtYN,
  TxtSpeLgn1,
  TxtSpeLgn2,
  TypeLtBng,
  TxtCpnYN,
  TxtCpnLgn1,
  TxtCpnLgn2,
  SpecialOYH,
  CartModeEcoImprYN,
  FieldCount
};

const platform::RecordLayout& layout();

// True for the 36 fields held as integers (CarteLeftDmr to CartVrtIntervFinB,
// TxtComtTxTaille, TxtCasesNmTaille and the three line widths).
bool isNumber(Field field);

constexpr int ElementCount = 35; // records 1 to 35; record 0 is a placeholder
constexpr int RecordCount = ElementCount + 1;

// One element of a model in memory: texts for the text fields, integers for the number
// fields (the other half of each array stays unused).
class Element {
public:
  const QString& text(Field f) const { return texts_[f]; }
  void setText(Field f, QString value) { texts_[f] = std::move(value); }
  qint32 number(Field f) const { return numbers_[f]; }
  void setNumber(Field f, qint32 value) { numbers_[f] = value; }

  friend bool operator==(const Element&, const Element&) = default;

private:
  std::array<QString, FieldCount> texts_{};
  std::array<qint32, FieldCount> numbers_{};
};

// A whole model: elements 1 to 35 (index 0 unused), and the folder it was found in.
struct Model {
  std::array<Element, RecordCount> elements{};
  QString STR_GLB_CHEM_LT_BNG; // "LT" or "BNG"

  Element& operator[](int n) { return elements[static_cast<std::size_t>(n)]; }
  const Element& operator[](int n) const { return elements[static_cast<std::size_t>(n)]; }
};

// Record `place` (0 to 35) of the file from the model; values longer than their field
// are cut. Record 0 holds "0" in IdPres and in every number field, and no text.
platform::Record GenerePresentationRetourModele(const Model& model, int place);

} // namespace models::tprespers
