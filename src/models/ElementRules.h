#pragma once

#include "models/ElementLimits.h"
#include "models/TPresPers.h"

#include <QStringList>

#include <optional>

// What the element frames of the model editor do to an element, as pure functions on the
// model: the checks and recomputations after a change, centring, the copy of a card's
// style, and the values of a new element. Each answers whether the preview is to be drawn
// again.
namespace models {

// The values of the model as a whole, kept in every element and read from element 1.
struct ModelWide {
  QString orientation, paper, mode, kind; // "Port"/"Pays", "A4"/"A3", "1"/"2", "LT"/"BNG"
  bool bingo() const { return isBingo(kind); }
  bool landscape() const { return orientation == QLatin1String("Pays"); }
};
ModelWide modelWide(const models::tprespers::Model& model);
// Writes `wide` into all 35 elements.
void setModelWide(models::tprespers::Model& model, const ModelWide& wide);
ElementLimits limitsFor(const ModelWide& wide);

// Construction mode "2" (cells first) by the element's own entry; anything else is "1".
bool cellsFirst(const models::tprespers::Element& element);

// The card-first and cells-first recomputations: when every measure of the mode and the
// four style sizes are accepted, the element becomes a card valid for printing and its
// derived sizes follow; otherwise nothing changes. True when it passed.
bool ControleCalculMajArrImpressA(models::tprespers::Element& element, const ElementLimits& limits,
                                  bool bingo);
bool ControleCalculMajArrImpressB(models::tprespers::Element& element, const ElementLimits& limits,
                                  bool bingo);
// The recomputation of the element's construction mode.
bool recomputeByMode(models::tprespers::Element& element, const ElementLimits& limits, bool bingo);
// A picture element whose four measures are accepted becomes "I". True when it passed.
bool ControleCalculMajArrImageCarte(models::tprespers::Element& element, const ElementLimits& limits);

// The printed length of the card by the element's mode; nothing when it fails its checks.
std::optional<int> cardLength(const models::tprespers::Element& element, const ElementLimits& limits,
                              bool bingo);
// `CentrageCarte`: the left margin that centres the card across an A4 sheet of the
// orientation, its coupon (50 mm) included, written into the margin of its mode and
// recomputed; true when the card then passes its checks. A card that fails them before
// is left as it is.
bool CentrageCarte(models::tprespers::Element& element, const ElementLimits& limits, const ModelWide& wide);

// The element whose style element `n` copies: the nearest earlier card element.
enum class StyleSourceRefusal { None, FirstElement, NoEarlierCard };
struct StyleSource {
  StyleSourceRefusal refusal = StyleSourceRefusal::None;
  int element = 0;
};
StyleSource styleSource(const models::tprespers::Model& model, int n);
QString styleRefusalMessage(StyleSourceRefusal refusal, bool english);
// `RepriseCartePreced`: colours, sizes, fonts, bold switches, text mode, text lines and
// coupon, then the card or cell sizes of `to`'s own mode; positions and visibility stay.
void copyStyle(const models::tprespers::Element& from, models::tprespers::Element& to);

// A new card element of construction mode `mode` with the defaults of its game, recomputed.
void newCardElement(models::tprespers::Element& element, const ModelWide& wide, const QString& caption);
// A new picture element: no picture yet, 100 x 80 mm at 8 mm from the page's corner.
void newPictureElement(models::tprespers::Element& element, const QString& caption);

// The entry of `fonts` to select for the stored font: the last equal to it without
// regard to case, else "Arial" (or "Liberation Sans", which stands for it), else the first;
// -1 for an empty list.
int chooseFont(const QStringList& fonts, const QString& stored);

} // namespace models
