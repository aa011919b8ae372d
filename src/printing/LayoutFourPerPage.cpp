// 90-ball cards, four to a portrait page, with or without a coupon stub.
#include "games/LgnImpCarte.h"
#include "printing/CardLayouts.h"
#include "printing/PrintSettings.h"

using platform::mm;

namespace {

// A card's slot is `i % 4`, and a new page begins whenever the slot wraps back to 0.
constexpr int kCardsPerPage = 4;

// The A4 and US Letter variants differ only in these places (mm, relative to the slot).
struct FourPerPage {
  // All values are in mm, measured down from the top of a card's slot, which sits at `slot *
  // slotStep`.
  double slotStep, frameBottom, stubBottom, box1Bottom, box2Top, box3Top, box3Bottom;
  double stubNumberTop, stubNumberBottom, stubInfATop, stubInfBLeft, stubInfBRight, stubInfBTop,
      stubInfBBottom;
  double numberTop, numberBottom, infATop, infBTop, infBBottom;
  // These are the top and bottom of each of the three rows of cells.
  double rows[3][2];
};

// For A4 the last slot starts at 3 × 70.2 = 210.6 mm, so its frame ends at 210.6 + 73 = 283.6 mm.
constexpr FourPerPage kFourPerPageA4{
    .slotStep = 70.20,
    .frameBottom = 73,
    .stubBottom = 72,
    .box1Bottom = 17,
    .box2Top = 19,
    .box3Top = 62,
    .box3Bottom = 68,
    .stubNumberTop = 49,
    .stubNumberBottom = 54,
    .stubInfATop = 22,
    .stubInfBLeft = 75,
    .stubInfBRight = 200,
    .stubInfBTop = 49,
    .stubInfBBottom = 54,
    .numberTop = 49,
    .numberBottom = 54,
    .infATop = 22,
    .infBTop = 49,
    .infBBottom = 54,
    .rows = {{9.5, 23}, {32.8, 46.3}, {56.1, 69.6}},
};
// For Letter the last slot starts at 3 × 64.5 = 193.5 mm, so its frame ends at 263.5 mm.
constexpr FourPerPage kFourPerPageLetter{
    .slotStep = 64.50,
    .frameBottom = 70,
    .stubBottom = 69,
    .box1Bottom = 16,
    .box2Top = 20,
    .box3Top = 59,
    .box3Bottom = 65,
    .stubNumberTop = 47,
    .stubNumberBottom = 51,
    .stubInfATop = 21,
    .stubInfBLeft = 73,
    .stubInfBRight = 203,
    .stubInfBTop = 46,
    .stubInfBBottom = 51,
    .numberTop = 46,
    .numberBottom = 51,
    .infATop = 20,
    .infBTop = 46,
    .infBBottom = 51,
    .rows = {{9.5, 23}, {31.3, 44.8}, {53.1, 66.6}},
};

// These are nine 14 mm columns placed right of the stub box (12 to 51.5 mm) and of the number at
// 56 to 70 mm.
constexpr double kColumnsWithStub[9][2] = {{55, 69},       {71.5, 85.5},   {88, 102},
                                           {104.5, 118.5}, {121, 135},     {137.5, 151.5},
                                           {154, 168},     {170.5, 184.5}, {187, 201}};
// Without a stub, the nine columns are 17 to 17.5 mm wide, starting at 16 mm.
constexpr double kColumnsWithoutStub[9][2] = {{16, 33},     {37, 54},     {58, 75.5},
                                              {79, 96.5},   {100, 117.5}, {121, 138.5},
                                              {142, 159.5}, {163, 180.5}, {184, 201.5}};

// Converts a slot-relative top and bottom into page coordinates by adding the slot's `y`.
QRect fourPerPageBox(double left, double right, double y, double top, double bottom) {
  return printing::cardlayout::rectMm(left, right, y + top, y + bottom);
}

} // namespace

namespace printing {

void layoutFourPerPage(platform::PageDocument& doc, const QStringList& Lst, const CardLayoutContext& context,
                       CardBarCode& barCode) {
  const QSize paper = doc.printer().paper();
  const bool letter = printing::cardlayout::isLetter(paper.width(), paper.height());
  // Any paper but Letter takes the A4 page, fitted onto it.
  letter ? doc.beginDoc() : doc.beginDocOnA4();
  // The guard ends the document when the function leaves, however the drawing ends.
  printing::cardlayout::DocumentGuard guard{doc};
  const FourPerPage& g = letter ? kFourPerPageLetter : kFourPerPageA4;
  // Read once per document: nothing changes them while a layout runs.
  const PrintSettings settings = PrintSettings::read();
  const int pages = printing::cardlayout::pageCount(int(Lst.size()), kCardsPerPage);
  platform::PageCanvas& canvas = doc.canvas();

  for (int i = 0; i < Lst.size(); ++i) {
    const int slot = i % kCardsPerPage;
    if (i > 0 && slot == 0) doc.newPage();
    // Unlike the other layouts, this passes the card index and card count after the page and page
    // count.
    printing::cardlayout::reportProgress(context, i / kCardsPerPage + 1, pages, i, int(Lst.size()));
    const LgnImpCarte card = printing::cardlayout::cardAt(Lst, i, 27);
    // For example, the third card of a page on A4 gets y = 2 × 70.2 = 140.4 mm.
    const double y = slot * g.slotStep;

    printing::cardlayout::startCard(canvas, settings);
    // Only a coupon field of exactly "C" gives a card the stub and its narrower columns.
    const bool stub = card.coupon == QLatin1String("C");

    const QRect frame = fourPerPageBox(11, 205, y, 6.5, g.frameBottom);
    canvas.rectangle(frame);
    if (stub) {
      // The stub is a box of its own inside the frame. It holds the program name, a blank box,
      // three writing lines and the number, with a second copy of the number beside the cells.
      canvas.rectangle(fourPerPageBox(12, 51.5, y, 7.5, g.stubBottom));
      for (double line : {35.0, 45.0, 55.0})
        canvas.line(mm(14), mm(y + line), mm(50), mm(y + line));
      canvas.setFontSize(11);
      canvas.rectangle(fourPerPageBox(14, 50, y, 10, g.box1Bottom));
      canvas.textRect(fourPerPageBox(14, 50, y, 10, g.box1Bottom), context.programName);
      canvas.rectangle(fourPerPageBox(14, 50, y, g.box2Top, 26));
      canvas.rectangle(fourPerPageBox(25, 40, y, g.box3Top, g.box3Bottom));
      canvas.textRect(fourPerPageBox(25, 40, y, g.box3Top, g.box3Bottom), card.number());
      canvas.textRect(fourPerPageBox(56, 70, y, g.stubNumberTop, g.stubNumberBottom), card.number());
      canvas.setFontSize(10);
      canvas.textRect(fourPerPageBox(75, 200, y, g.stubInfATop, 34), card.InfA);
      canvas.textRect(fourPerPageBox(g.stubInfBLeft, g.stubInfBRight, y, g.stubInfBTop, g.stubInfBBottom),
                      card.InfB);
    } else {
      canvas.setFontSize(11);
      canvas.textRect(fourPerPageBox(36, 50, y, g.numberTop, g.numberBottom), card.number());
      canvas.textRect(fourPerPageBox(55, 202, y, g.infATop, 34), card.InfA);
      canvas.textRect(fourPerPageBox(55, 202, y, g.infBTop, g.infBBottom), card.InfB);
    }
    // The code is drawn after the texts and is placed relative to the frame.
    if (context.barCodes) barCode.draw(canvas, frame, card.number());

    // Stub cards always use 24 pt because their columns are narrower. Plain cards use the stored
    // number size.
    canvas.setFontSize(stub ? 24 : settings.numberSize);
    const auto& columns = stub ? kColumnsWithStub : kColumnsWithoutStub;
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 3; ++r)
        printing::cardlayout::drawCell(
            canvas, fourPerPageBox(columns[c][0], columns[c][1], y, g.rows[r][0], g.rows[r][1]),
            card.cell(r, c, 3));
  }
}

} // namespace printing
