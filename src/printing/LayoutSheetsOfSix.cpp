// Sheets of six: six 90-ball cards to a landscape page, with two comment lines.
#include "games/LgnImpCarte.h"
#include "printing/CardLayouts.h"

using platform::mm;

namespace {

struct SheetGeometry {
  double secondColumn, frameLeft, frameRight, numberLeft, numberRight, commentLeft, commentRight, cellsLeft;
};
constexpr SheetGeometry kSheetA4{137, 13, 146.9, 19, 31, 33, 143, 19};
constexpr SheetGeometry kSheetLetter{130, 8, 136, 14, 26, 25, 134, 11};

// Down a card, relative to its slot: its frame, its three rows of cells and the two text
// lines between them.
struct SheetRows {
  double slotTops[3], frameTop, frameBottom, cells[3][2], textLines[2][2];
};
// Cards 57.5 mm high, where pre-cut stock has them.
constexpr SheetRows kSheetRowsAsDrawn{
    {0, 61.5, 122.5}, 14.5, 72, {{19, 31}, {37, 49}, {55, 67}}, {{32, 36}, {50, 54}}};
// Cards 51.5 mm high in slots that leave room for a code above each card (or, mirrored,
// below it): the code stands against its own card and 4.8 mm clear of the next, so that it
// stays with its own card once the sheet is cut; all 4.2 mm or more inside the paper.
constexpr SheetRows kSheetRowsCodesAboveA4{
    {2.1, 70.75, 139.4}, 14.5, 66, {{18, 29}, {35, 46}, {52, 63}}, {{30, 34}, {47, 51}}};
constexpr SheetRows kSheetRowsCodesBelowA4{
    {-9.85, 58.8, 127.45}, 14.5, 66, {{18, 29}, {35, 46}, {52, 63}}, {{30, 34}, {47, 51}}};
// Letter is 5.9 mm taller: the same, moved down by half of it.
constexpr SheetRows kSheetRowsCodesAboveLetter{
    {5.05, 73.7, 142.35}, 14.5, 66, {{18, 29}, {35, 46}, {52, 63}}, {{30, 34}, {47, 51}}};
constexpr SheetRows kSheetRowsCodesBelowLetter{
    {-6.9, 61.75, 130.4}, 14.5, 66, {{18, 29}, {35, 46}, {52, 63}}, {{30, 34}, {47, 51}}};

} // namespace

namespace printing {

void layoutSheetsOfSix(platform::PageDocument& doc, const QStringList& Lst, const QString& CmtA,
                       const QString& CmtB, const CardLayoutContext& context, CardBarCode& barCode) {
  doc.printer().setOrientation(platform::Orientation::Landscape);
  doc.setOrientation(platform::Orientation::Landscape);
  const QSize paper = doc.printer().paper();
  const bool letter = printing::cardlayout::isLetter(paper.width(), paper.height());
  // Any paper but Letter takes the A4 page, fitted onto it.
  letter ? doc.beginDoc() : doc.beginDocOnA4();
  printing::cardlayout::DocumentGuard guard{doc};
  const SheetGeometry& g = letter ? kSheetLetter : kSheetA4;
  // The cards move only to make room for the codes they carry.
  const bool above = barCode.BC_POS.startsWith(u'H');
  const SheetRows& rows = !printing::cardlayout::codesPrint(context, barCode) ? kSheetRowsAsDrawn
                          : letter ? (above ? kSheetRowsCodesAboveLetter : kSheetRowsCodesBelowLetter)
                                   : (above ? kSheetRowsCodesAboveA4 : kSheetRowsCodesBelowA4);
  const int pages = printing::cardlayout::pageCount(int(Lst.size()), 6);
  platform::PageCanvas& canvas = doc.canvas();
  const QString upper = CmtA.trimmed(), lower = CmtB.trimmed();

  for (int i = 0; i < Lst.size(); ++i) {
    const int slot = i % 6;
    if (i > 0 && slot == 0) doc.newPage();
    printing::cardlayout::reportProgress(context, i / 6 + 1, pages, i / 6 + 1, pages);
    const LgnImpCarte card = printing::cardlayout::cardAt(Lst, i, 27);
    const double x = slot % 2 ? g.secondColumn : 0, y = rows.slotTops[slot / 2];

    canvas.setPenColour(Qt::black);
    canvas.setPenWidth(mm(0.5));
    canvas.setFont(QStringLiteral("Arial"), 8, false);
    canvas.setBrush(Qt::white);
    const QRect frame = printing::cardlayout::rectMm(x + g.frameLeft, x + g.frameRight, y + rows.frameTop,
                                                     y + rows.frameBottom);
    canvas.rectangle(frame);
    if (context.barCodes) barCode.draw(canvas, frame, card.number());
    const auto line = [&](double left, double right, int i) {
      return printing::cardlayout::rectMm(x + left, x + right, y + rows.textLines[i][0],
                                          y + rows.textLines[i][1]);
    };
    canvas.textRect(line(g.numberLeft, g.numberRight, 0), card.number());
    canvas.textRect(line(g.commentLeft, g.commentRight, 0), upper);
    canvas.textRect(line(g.commentLeft, g.commentRight, 1), lower);

    canvas.setFontSize(22);
    for (int c = 0; c < 9; ++c) {
      const double left = x + g.cellsLeft + 13.8 * c;
      for (int r = 0; r < 3; ++r)
        printing::cardlayout::drawCell(
            canvas,
            printing::cardlayout::rectMm(left, left + 12.5, y + rows.cells[r][0], y + rows.cells[r][1]),
            card.cell(r, c, 3));
    }
  }
}

} // namespace printing
