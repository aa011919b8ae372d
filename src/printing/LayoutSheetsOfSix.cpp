// Sheets of six: six 90-ball cards to a landscape page, with two comment lines.
#include "games/LgnImpCarte.h"
#include "printing/CardLayouts.h"

using platform::mm;

namespace {

struct SheetGeometry {
  double secondColumn, frameLeft, frameRight, numberLeft, numberRight, commentLeft, commentRight, cellsLeft;
};
constexpr SheetGeometry kA4{137, 13, 146.9, 19, 31, 33, 143, 19};
constexpr SheetGeometry kLetter{130, 8, 136, 14, 26, 25, 134, 11};
constexpr double kRows[3][2] = {{19, 31}, {37, 49}, {55, 67}};
constexpr double kSlotTops[3] = {0, 61.5, 122.5};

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
  const SheetGeometry& g = letter ? kLetter : kA4;
  const int pages = printing::cardlayout::pageCount(int(Lst.size()), 6);
  platform::PageCanvas& canvas = doc.canvas();
  const QString upper = CmtA.trimmed(), lower = CmtB.trimmed();

  for (int i = 0; i < Lst.size(); ++i) {
    const int slot = i % 6;
    if (i > 0 && slot == 0) doc.newPage();
    printing::cardlayout::reportProgress(context, i / 6 + 1, pages, i / 6 + 1, pages);
    const LgnImpCarte card = printing::cardlayout::cardAt(Lst, i, 27);
    const double x = slot % 2 ? g.secondColumn : 0, y = kSlotTops[slot / 2];

    canvas.setPenColour(Qt::black);
    canvas.setPenWidth(mm(0.5));
    canvas.setFont(QStringLiteral("Arial"), 8, false);
    canvas.setBrush(Qt::white);
    const QRect frame = printing::cardlayout::rectMm(x + g.frameLeft, x + g.frameRight, y + 14.5, y + 72);
    canvas.rectangle(frame);
    if (context.barCodes) barCode.draw(canvas, frame, card.number());
    canvas.textRect(printing::cardlayout::rectMm(x + g.numberLeft, x + g.numberRight, y + 32, y + 36),
                    card.number());
    canvas.textRect(printing::cardlayout::rectMm(x + g.commentLeft, x + g.commentRight, y + 32, y + 36),
                    upper);
    canvas.textRect(printing::cardlayout::rectMm(x + g.commentLeft, x + g.commentRight, y + 50, y + 54),
                    lower);

    canvas.setFontSize(22);
    for (int c = 0; c < 9; ++c) {
      const double left = x + g.cellsLeft + 13.8 * c;
      for (int r = 0; r < 3; ++r)
        printing::cardlayout::drawCell(
            canvas, printing::cardlayout::rectMm(left, left + 12.5, y + kRows[r][0], y + kRows[r][1]),
            card.cell(r, c, 3));
    }
  }
}

} // namespace printing
