#pragma once

#include "games/LgnImpCarte.h"
#include "platform/PageDocument.h"

#include <QString>
#include <QStringList>

#include <functional>

struct CardStyle;
struct PrintSettings;

// The fixed card layouts: 90-ball cards four to a portrait page, sheets of six 90-ball
// cards six to a landscape page, and 75-ball cards six to a portrait page, and the styled
// layouts. They draw into a page document from print lines (`LgnImpCarte`) and need no
// window; the layout table (PrintedLayouts.h) lists them.

// The print window's bar-code fields, shared with the styled layouts and the model renderer.
struct CardBarCode {
  QString BC_POS;         // "HG", "HD", "BG", "BD" or empty: no code
  QString BC_PREFIX_PPAL; // the game's 7-digit identifier, "8888888" for a sample
  QString BC_PREFIX, BC_NUMCART;
  int Bc_Left = 0, Bc_Top = 0, Bc_Decal_Left = 0, Bc_Decal_Top = 0;
  int BC_CRT_LEFT = 0, BC_CRT_TOP = 0, BC_CRT_RIGHT = 0, BC_CRT_BTM = 0;

  // Draws the code of card `number` at its corner of `card` (page units), 5 mm in from its
  // side. Where the corner would cover other ink, the page moves the code (PageCanvas::ean13).
  void draw(platform::PageCanvas& canvas, const QRect& card, const QString& number);
};

// What the layouts take from the program around them.
struct CardLayoutContext {
  bool barCodes = false; // the main window's Utils_Code_Barre_YN is "Y"
  QString programName;   // `texts::ProgramNameOnCards`, printed on the coupon stub
  QString siteText;      // the maker's web address as printed (`printedAddress`)
  QString pageText;      // `texts::CreatingPagePrefix`, "Création de la page n° "
  QString fontFolder;    // where the card-style font files lie (the program folder)
  // Before each card: the progress text, the position and the range of the bar.
  std::function<void(const QString& text, int position, int maximum)> progress;
};

namespace printing {

// `FormCreate`: four 90-ball cards per portrait page, A4 or US Letter.
void layoutFourPerPage(platform::PageDocument& doc, const QStringList& Lst, const CardLayoutContext& context,
                       CardBarCode& barCode);
// `FormCreateAA`: sheets of six, six 90-ball cards per landscape page.
void layoutSheetsOfSix(platform::PageDocument& doc, const QStringList& Lst, const QString& CmtA,
                       const QString& CmtB, const CardLayoutContext& context, CardBarCode& barCode);
// `FormCreateBBParSix`: six 75-ball cards per portrait page.
void layoutBingoSixPerPage(platform::PageDocument& doc, const QStringList& Lst,
                           const CardLayoutContext& context, CardBarCode& barCode);

// `FormCreatePlanCartStyle`: 90-ball cards three to a page in a predefined style.
void layoutStyled(platform::PageDocument& doc, const QStringList& Lst, const CardStyle& style,
                  const CardLayoutContext& context, CardBarCode& barCode);
// `FormCreatePlanCartStyle_BNG`: 75-ball cards four to a portrait page in a predefined style.
void layoutStyledBingo(platform::PageDocument& doc, const QStringList& Lst, const CardStyle& style,
                       const CardLayoutContext& context, CardBarCode& barCode);

} // namespace printing

// Shared by the layouts.
namespace printing::cardlayout {

// Ends the document however the layout ends.
struct DocumentGuard {
  platform::PageDocument& doc;
  ~DocumentGuard() { doc.endDoc(); }
};

// The web address `url` as cards print it: its host name, short enough for every style font.
QString printedAddress(const QString& url);
// True when the paper (width, height in units) is US Letter.
bool isLetter(int width, int height);

// Whether codes print on the cards: the option is on and a corner is chosen.
bool codesPrint(const CardLayoutContext& context, const CardBarCode& barCode);
// The progress text of the page: "Création de la page n° 3 / 12."
void reportProgress(const CardLayoutContext& context, int page, int pages, int position, int maximum);
// The rectangle left-right x top-bottom given in millimetres.
inline QRect rectMm(double left, double right, double top, double bottom) {
  return QRect(platform::mm(left), platform::mm(top), platform::mm(right) - platform::mm(left),
               platform::mm(bottom) - platform::mm(top));
}
// The card of print line `i` (`cells` cells); PrintLineError when the line is too short.
LgnImpCarte cardAt(const QStringList& Lst, int i, int cells);
// A card of the print settings starts in their line colour and weight, in Arial, on white.
void startCard(platform::PageCanvas& canvas, const PrintSettings& settings);
// A 90-ball cell: "00" is shaded light grey, any other value is written in it.
void drawCell(platform::PageCanvas& canvas, const QRect& rect, const QString& value);
// Draws `text` centred across `r` with its top at the top of `r`.
void textTopCentred(platform::PageCanvas& canvas, const QRect& r, const QString& text);
// Pages for `cards` cards at `perPage` a page (one page for none).
int pageCount(int cards, int perPage);

} // namespace printing::cardlayout
