/*
 * Gathers the helpers shared by the card layouts: bar-code placement, progress text, print-line
 * parsing, pen and brush setup, cell drawing and page counts. CardBarCode::draw saves the card's
 * edges and the code position in its own fields before drawing, so after a page those fields hold
 * the last card's values. The other helpers hold no state; they act only on the canvas and context
 * they are given.
 */
#include "platform/Ean13.h"
#include "printing/CardLayouts.h"
#include "printing/PrintSettings.h"

#include <QUrl>

using platform::mm;

void CardBarCode::draw(platform::PageCanvas& canvas, const QRect& card, const QString& number) {
  if (BC_POS.isEmpty()) return;
  BC_PREFIX = BC_PREFIX_PPAL;
  // A sample game prints the card number 00000 instead of the real one.
  BC_NUMCART = BC_PREFIX == QLatin1String("8888888") ? QStringLiteral("00000") : number;
  BC_CRT_LEFT = card.left();
  BC_CRT_TOP = card.top();
  BC_CRT_RIGHT = card.left() + card.width();
  BC_CRT_BTM = card.top() + card.height();
  const bool left = BC_POS == QLatin1String("HG") || BC_POS == QLatin1String("BG");
  const bool top = BC_POS == QLatin1String("HG") || BC_POS == QLatin1String("HD");
  // A corner code other than HG, HD, BG or BD draws nothing. The prefix, number and edges are
  // still stored first.
  if (!left && BC_POS != QLatin1String("HD") && BC_POS != QLatin1String("BD")) return;
  // A left corner puts the code 5 mm inside the card's left edge; a right corner puts it 45 mm
  // left of the right edge. A top corner places it 13.5 mm above the card, and a bottom corner 0.4
  // mm below it. Bc_Decal_Left and Bc_Decal_Top are added when drawing.
  Bc_Left = left ? BC_CRT_LEFT + mm(5) : BC_CRT_RIGHT - mm(45);
  Bc_Top = top ? BC_CRT_TOP - mm(13.5) : BC_CRT_BTM + mm(0.4);
  // A game without a valid identifier prints no code rather than a wrong one.
  const QString digits = platform::ean13::complete(BC_PREFIX.trimmed() + BC_NUMCART.trimmed());
  if (!digits.isEmpty()) canvas.ean13(Bc_Left + Bc_Decal_Left, Bc_Top + Bc_Decal_Top, digits, mm(0.4), card);
}

namespace printing::cardlayout {

QString printedAddress(const QString& url) {
  const QString host = QUrl(url).host();
  // An address without a scheme parses with no host, so it is printed whole.
  return host.isEmpty() ? url : host;
}

bool isLetter(int width, int height) {
  // Units are hundredths of a millimetre: 21590 x 27940 is 215.9 x 279.4 mm. The second pair is
  // the same paper rounded to whole millimetres.
  return (width == 21590 && height == 27940) || (width == 21600 && height == 27900);
}

void reportProgress(const CardLayoutContext& context, int page, int pages, int position, int maximum) {
  if (!context.progress) return;
  // Page 3 of 12 gives the page prefix followed by "3 / 12.".
  context.progress(context.pageText + QString::number(page) + QStringLiteral(" / ") + QString::number(pages) +
                       u'.',
                   position, maximum);
}

LgnImpCarte cardAt(const QStringList& Lst, int i, int cells) {
  std::optional<LgnImpCarte> card = LgnImpCarte::parse(Lst[i], cells);
  // The exception carries the index and the text of the bad line. A layout holding a DocumentGuard
  // still ends its document as the exception unwinds.
  if (!card) throw PrintLineError(i, Lst[i]);
  return std::move(*card);
}

void startCard(platform::PageCanvas& canvas, const PrintSettings& settings) {
  canvas.setPenColour(settings.lineColour);
  canvas.setPenWidth(mm(0.5));
  // Keeps the current style's point size and weight but switches the family to Arial. A bold
  // setting, when present, then overrides the weight.
  canvas.setFont(QStringLiteral("Arial"), canvas.style().font.points, canvas.style().font.bold);
  if (settings.bold) canvas.setFontBold(*settings.bold);
  canvas.setBrush(Qt::white);
}

void drawCell(platform::PageCanvas& canvas, const QRect& rect, const QString& value) {
  const bool empty = value == QLatin1String("00");
  canvas.setBrush(empty ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white));
  canvas.rectangle(rect);
  // The brush goes back to white so later shapes on the card are not shaded grey.
  canvas.setBrush(Qt::white);
  if (!empty) canvas.textRect(rect, value);
}

void textTopCentred(platform::PageCanvas& canvas, const QRect& r, const QString& text) {
  // The rectangle is only as tall as the text itself, which keeps the text against the top edge.
  canvas.textRect(QRect(r.left(), r.top(), r.width(), canvas.textHeight(text)), text);
}

bool codesPrint(const CardLayoutContext& context, const CardBarCode& barCode) {
  return context.barCodes &&
         (barCode.BC_POS == QLatin1String("HG") || barCode.BC_POS == QLatin1String("HD") ||
          barCode.BC_POS == QLatin1String("BG") || barCode.BC_POS == QLatin1String("BD"));
}

// Rounds up: 13 cards at 4 a page give (13 + 3) / 4 = 4 pages, and 0 cards give 1 page. perPage
// must be positive.
int pageCount(int cards, int perPage) { return std::max(1, (cards + perPage - 1) / perPage); }

} // namespace printing::cardlayout
