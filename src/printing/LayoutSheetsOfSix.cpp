// Sheets of six: six 90-ball cards to a landscape page, with two comment lines.
#include "games/LgnImpCarte.h"
#include "printing/CardLayouts.h"

using platform::mm;

namespace {

struct SheetGeometry {
  double secondColumn, frameLeft, frameRight, numberLeft, numberRight, commentLeft, commentRight, cellsLeft;
};
constexpr SheetGeometry kSheetsOfSixA4{137, 13, 146.9, 19, 31, 33, 143, 19};
constexpr SheetGeometry kSheetsOfSixLetter{130, 8, 136, 14, 26, 25, 134, 11};
// Relative to its slot, a card is 53.5 mm high: its frame, three rows of cells and the two
// text lines between them.
constexpr double kFrameTop = 14.5, kFrameBottom = 68;
constexpr double kSheetsOfSixRows[3][2] = {{18.5, 29.5}, {35.5, 46.5}, {52.5, 63.5}};
constexpr double kTextLines[2][2] = {{30.5, 34.5}, {47.5, 51.5}};
// The slots leave room for a code above the top row, between the top and middle rows and
// under the bottom row, all 4.2 mm or more inside the paper where every printer inks.
constexpr double kA4SlotTops[3] = {1.6, 67.6, 125.9};
constexpr double kLetterSlotTops[3] = {1.6, 67.6, 127.5};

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
  const SheetGeometry& g = letter ? kSheetsOfSixLetter : kSheetsOfSixA4;
  const int pages = printing::cardlayout::pageCount(int(Lst.size()), 6);
  platform::PageCanvas& canvas = doc.canvas();
  const QString upper = CmtA.trimmed(), lower = CmtB.trimmed();

  for (int i = 0; i < Lst.size(); ++i) {
    const int slot = i % 6;
    if (i > 0 && slot == 0) doc.newPage();
    printing::cardlayout::reportProgress(context, i / 6 + 1, pages, i / 6 + 1, pages);
    const LgnImpCarte card = printing::cardlayout::cardAt(Lst, i, 27);
    const double x = slot % 2 ? g.secondColumn : 0, y = (letter ? kLetterSlotTops : kA4SlotTops)[slot / 2];

    canvas.setPenColour(Qt::black);
    canvas.setPenWidth(mm(0.5));
    canvas.setFont(QStringLiteral("Arial"), 8, false);
    canvas.setBrush(Qt::white);
    const QRect frame =
        printing::cardlayout::rectMm(x + g.frameLeft, x + g.frameRight, y + kFrameTop, y + kFrameBottom);
    canvas.rectangle(frame);
    if (context.barCodes) barCode.draw(canvas, frame, card.number());
    const auto line = [&](double left, double right, int i) {
      return printing::cardlayout::rectMm(x + left, x + right, y + kTextLines[i][0], y + kTextLines[i][1]);
    };
    canvas.textRect(line(g.numberLeft, g.numberRight, 0), card.number());
    canvas.textRect(line(g.commentLeft, g.commentRight, 0), upper);
    canvas.textRect(line(g.commentLeft, g.commentRight, 1), lower);

    canvas.setFontSize(22);
    for (int c = 0; c < 9; ++c) {
      const double left = x + g.cellsLeft + 13.8 * c;
      for (int r = 0; r < 3; ++r)
        printing::cardlayout::drawCell(canvas,
                                       printing::cardlayout::rectMm(left, left + 12.5,
                                                                    y + kSheetsOfSixRows[r][0],
                                                                    y + kSheetsOfSixRows[r][1]),
                                       card.cell(r, c, 3));
    }
  }
}

} // namespace printing
