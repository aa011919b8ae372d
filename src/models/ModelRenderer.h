#pragma once

#include "models/ModelGeometry.h"
#include "models/TPresPers.h"
#include "platform/PageDocument.h"

#include <QImage>
#include <QStringList>

#include <functional>
#include <vector>

class DataPaths;
class InterfaceTexts;

// The model renderer: cards laid out page after page through a presentation model, with
// the model's pictures on every page. The print window calls the print path with the
// cards to print; the model editor calls its twin for a one-page sample of the model
// being edited. Both draw into a page document and need no window.
namespace models {

struct RenderOptions {
  // Caller texts (`CpnYN`, `TxtCartHt`, `TxtCartBas`, `TxtCpnHt`, `TxtCpnBas`): when not
  // empty they replace the model's coupon switch, card lines and coupon lines.
  QString CpnYN, TxtCartHt, TxtCartBas, TxtCpnHt, TxtCpnBas;
  bool sample = false; // `ApercDemoYN` "Y": one sample card per card element, the lines unused
  bool english = true; // the language of the renderer's own messages
  QString pageText;    // `texts::CreatingPagePrefix`, "Creation of page n° "

  // Print path only: draws the bar code of card `number` at its corner of `card` (page
  // units). Empty when bar codes are off.
  std::function<void(platform::PageCanvas& canvas, const QRect& card, const QString& number)> barCode;
  // Before each card: the progress text, the index of the card from 0 and the card count.
  std::function<void(const QString& text, int position, int maximum)> progress;
  // The decoded picture of the picture library named `name`; null when it cannot be had.
  std::function<QImage(const QString& name)> picture;

  // The language, page text and picture library of the program. The display correction
  // plays no part: a page prints and exports the same whatever the screen's scale.
  static RenderOptions from(const InterfaceTexts& texts, const DataPaths& paths);
};

// `LancementImpressionLMI`: lays out the print lines `Quoi` (one per card, `LgnImpCarte`)
// through `model`, beginning and ending the document. Caller card texts force the text
// mode of every card element to "1" in `model`, as the print window's arrays keep it.
// Throws PrintLineError at a line too short for its card; the cards before it stay laid out.
void LancementImpressionLMI(platform::PageDocument& doc, models::tprespers::Model& model,
                            const QStringList& Quoi, const RenderOptions& options);

// `LancementImpressionL`, the editor's twin: one sample card on each card element, no bar
// code, the caller's choices untrimmed, and the element labels as markers when `markers`.
void LancementImpressionL(platform::PageDocument& doc, models::tprespers::Model& model,
                          const RenderOptions& options, bool markers);

// Fits the bingo text frame under each card (19 mm at most) into the room left there: down
// to the next card below it or to the page's bottom edge (`pageHeight` mm). The two text
// lines share what room there is; the model itself keeps its values.
void fitTextFrames(std::vector<ElementGeometry>& cards, int pageHeight);

// The sample card lines of the sample previews.
QString sampleCardLine(bool bingo);

} // namespace models
