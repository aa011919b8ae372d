#pragma once

#include "models/TPresPers.h"

#include <QString>

#include <array>
#include <optional>

// The bounds of every measure of a model element by game, paper and orientation, and the
// check a typed value passes before it reaches the model: a whole number, not zero,
// within its bounds.
namespace models {

enum class Measure {
  CarteLeftDmr,
  CarteTopDmr,
  CarteLong,
  CarteLarg,
  CasesCsCtLong,
  CasesCsCtLarg,
  ImageLeftDmr,
  ImageTopDmr,
  ImageLong,
  ImageLarg,
  CartHrzIntervDmrFin,
  CartHrzInterv,
  CartVrtIntervDmrFin,
  CartVrtInterv,
  TxtComtTxTaille,
  TxtCasesNmTaille,
  TraitsCasesTaille,
  TraitsCarteTaille,
  Count
};

struct Bounds {
  qint32 min = 0, max = 0;
  // Zero is refused whatever the bounds.
  bool accepts(qint32 value) const { return value != 0 && value >= min && value <= max; }
  bool operator==(const Bounds&) const = default;
};

class ElementLimits {
public:
  Bounds operator[](Measure m) const { return bounds_[std::size_t(m)]; }
  Bounds& operator[](Measure m) { return bounds_[std::size_t(m)]; }
  bool operator==(const ElementLimits&) const = default;

private:
  std::array<Bounds, std::size_t(Measure::Count)> bounds_{};
};

// `RecupLimites`: the bounds for paper "A4" or "A3" and orientation "Port" or "Pays"; any
// other paper or orientation leaves `current` as it was. `bingo` false for loto.
ElementLimits RecupLimites(const ElementLimits& current, bool bingo, const QString& paper,
                           const QString& orientation);

// A game kind text of a model: empty or "LT" is loto, anything else bingo.
bool isBingo(const QString& TypeLtBng);

enum class CheckOutcome { NotNumber, Zero, OutOfRange, Accepted };
struct FieldCheck {
  CheckOutcome outcome;
  qint32 value = 0;
};
// The text of a field against `bounds`: leading blanks, an optional sign and decimal
// digits make a number; anything else (empty, blanks, trailing letters, overflow) does not.
FieldCheck checkField(const QString& text, Bounds bounds);

// The title of a measure and its range message, in the interface language.
struct MeasureTexts {
  QString title, range;
};
MeasureTexts measureTexts(Measure measure, Bounds bounds, bool english);
// "Enter a numeric value in millimeters..."
QString notNumberMessage(bool english);

// `ControleCalculTailleTraitPolice`: how many of the four style sizes of `element` (comment
// and number font sizes, cell and card line sizes) are accepted, 0 to 4.
int ControleCalculTailleTraitPolice(const models::tprespers::Element& element, const ElementLimits& limits);

} // namespace models
