#pragma once

#include "games/LgnImpCarte.h"
#include "models/ModelGeometry.h"
#include "models/ModelRenderer.h"

// Drawing one card on one card element: frame, text lines and number, bar code, overlap
// warning, coupon, cells. Shared by the print path and the editor's twin.
namespace models {

// The colours and fonts of a card element, read from its texts once per job.
struct ElementLook {
  QColor cardBackground, cardLines, cellLines, numberedCells, emptyCells, textColour, numberColour;
  QString textFont, numberFont;
  bool textBold = false, numberBold = false;
  int cardLineWidth = 0, cellLineWidth = 0; // page units
  int textPoints = 0, numberPoints = 0;
};

// What every card of a job shares.
struct CardJob {
  const RenderOptions& options;
  bool bingo = false;
  bool trim = true;     // the print path trims the choices; the editor does not
  bool barCode = false; // the print path draws bar codes when the caller asks
  bool markers = false; // the editor's element labels
  int cardElements = 0;
};

ElementLook elementLook(const models::tprespers::Element& element);

// One card on element `e`. `previous` is the geometry of element e - 1 when that element
// is a card element of the job: the same card rectangle gets the overlap warning.
void drawCard(platform::PageCanvas& canvas, models::tprespers::Element& element, int e,
              const ElementGeometry& g, const ElementLook& look, const ElementGeometry* previous,
              const LgnImpCarte& card, const CardJob& job);

// The label of an element in its marker rectangle, on the editor's preview.
void drawMarker(platform::PageCanvas& canvas, const QString& label, const MmRect& marker);

} // namespace models
