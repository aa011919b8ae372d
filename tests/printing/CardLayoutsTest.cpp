#include "printing/CardLayouts.h"
#include "printing/PrintSettings.h"

#include "shell/SettingsStore.h"

#include "support/CardPrintLines.h"
#include "support/PageOps.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

QRect layoutRect(double left, double right, double top, double bottom) {
  return printing::cardlayout::rectMm(left, right, top, bottom);
}

class CardLayoutsTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* name : {"PrCol", "PrBl", "PrSz"})
      SupprimerValeurReg(name);
    context.programName = "Pellandra";
    context.siteText = "www.example.org";
    context.pageText = "Page ";
  }
  CardLayoutContext context;
  CardBarCode barCode;
};

} // namespace

TEST_F(CardLayoutsTest, FourPerPageA4PlacesFramesCellsAndTextsAsTheTable) {
  PrinterSetup printer;
  PageDocument doc(printer);
  printing::layoutFourPerPage(
      doc, printLines(5, printLine90, {.infA = "  Super loto  ", .infB = "Salle des fêtes"}), context,
      barCode);
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_FALSE(doc.isOpen());

  const auto rects = ops(doc, 0, PageOp::Rectangle);
  const double offsets[] = {0, 70.2, 140.4, 210.6};
  int frames = 0;
  for (const PageOp& op : rects)
    for (double y : offsets)
      frames += op.rect() == layoutRect(11, 205, y + 6.5, y + 73);
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(rects.size(), 4u * 28);

  // Card 3, row 3, column 4 holds 33; its cell in the third slot.
  const PageOp* cell = nullptr;
  const auto texts = ops(doc, 0, PageOp::TextInRect);
  for (const PageOp& op : texts)
    if (op.text == "33" && op.top >= mm(140.4) && op.top < mm(210.6)) cell = &op;
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->rect(), layoutRect(79, 96.5, 140.4 + 56.1, 140.4 + 69.6));
  EXPECT_EQ(doc.style(cell->style).font.points, 26);
  EXPECT_EQ(doc.style(cell->style).font.family, "Arial");

  const PageOp* number = textOp(doc, 0, "00002");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->rect(), layoutRect(36, 50, 70.2 + 49, 70.2 + 54));
  EXPECT_EQ(doc.style(number->style).font.points, 11);
  const PageOp* upper = textOp(doc, 0, "Super loto");
  ASSERT_TRUE(upper) << "texts are trimmed";
  EXPECT_EQ(upper->rect(), layoutRect(55, 202, 22, 34));
  ASSERT_TRUE(textOp(doc, 0, "Salle des fêtes"));

  // Empty cells are shaded light grey; the fifth card is alone at the top of page 2.
  int shaded = 0;
  for (const PageOp& op : rects)
    shaded += doc.style(op.style).brush == QColor(0xC0, 0xC0, 0xC0);
  EXPECT_EQ(shaded, 4 * 4);
  ASSERT_TRUE(textOp(doc, 1, "00005"));
  EXPECT_EQ(textOp(doc, 1, "00005")->top, mm(49));
}

TEST_F(CardLayoutsTest, FourPerPageStubAndLetterVariant) {
  PrinterSetup printer(kLetter);
  PageDocument doc(printer);
  EcrireValeurReg("PrSz", "30");
  printing::layoutFourPerPage(
      doc, {printLine90(1), printLine90(2, {.coupon = "C", .infA = "Upper", .infB = "Lower"})}, context,
      barCode);
  ASSERT_EQ(doc.pageCount(), 1);
  const auto rects = ops(doc, 0, PageOp::Rectangle);
  const double y = 64.5;
  auto has = [&](const QRect& want) {
    return std::any_of(rects.begin(), rects.end(), [&](const PageOp& op) { return op.rect() == want; });
  };
  EXPECT_TRUE(has(layoutRect(11, 205, 6.5, 70)));
  EXPECT_TRUE(has(layoutRect(12, 51.5, y + 7.5, y + 69))) << "stub frame";
  EXPECT_TRUE(has(layoutRect(14, 50, y + 10, y + 16)));
  EXPECT_TRUE(has(layoutRect(14, 50, y + 20, y + 26)));
  EXPECT_TRUE(has(layoutRect(25, 40, y + 59, y + 65)));
  EXPECT_TRUE(has(layoutRect(187, 201, y + 53.1, y + 66.6))) << "last cell with the stub's columns";
  EXPECT_EQ(textOp(doc, 0, "Pellandra")->rect(), layoutRect(14, 50, y + 10, y + 16));
  EXPECT_EQ(textOp(doc, 0, "Lower")->rect(), layoutRect(73, 203, y + 46, y + 51));
  EXPECT_EQ(textOp(doc, 0, "Upper")->rect(), layoutRect(75, 200, y + 21, y + 34));
  EXPECT_EQ(ops(doc, 0, PageOp::Line).size(), 3u);

  // The card without a stub has PrSz numbers, the one with a stub 24 points.
  const auto texts = ops(doc, 0, PageOp::TextInRect);
  const auto size = [&](const QString& text, bool second) {
    for (const PageOp& op : texts)
      if (op.text == text && (op.top >= mm(y)) == second) return doc.style(op.style).font.points;
    return 0.0;
  };
  EXPECT_EQ(size("01", false), 30);
  EXPECT_EQ(size("01", true), 24);
}

TEST_F(CardLayoutsTest, PrintSettingsGiveLineColourBoldAndSizeAndBadColoursPrintBlack) {
  const struct {
    const char *col, *bl, *sz;
    QColor colour;
    std::optional<bool> bold;
    int size;
  } cases[] = {
      {"13", "O", "22", QColor(0xFF, 0, 0), true, 22},
      {"0", "N", "30", QColor(0, 0xFF, 0xFF), false, 30},
      {"", "", "", Qt::black, false, 26},
      {"abc", "X", "27", Qt::black, std::nullopt, 26},
      {"17", "N", "x", Qt::black, false, 26},
      {"-1", "N", "24", Qt::black, false, 24},
  };
  for (const auto& c : cases) {
    const PrintSettings s = PrintSettings::fromValues(c.col, c.bl, c.sz);
    EXPECT_EQ(s.lineColour, c.colour) << c.col;
    EXPECT_EQ(s.bold, c.bold) << c.bl;
    EXPECT_EQ(s.numberSize, c.size) << c.sz;
  }
  EcrireValeurReg("PrCol", "13");
  PrinterSetup printer;
  PageDocument doc(printer);
  printing::layoutFourPerPage(doc, {printLine90(1)}, context, barCode);
  EXPECT_EQ(doc.style(ops(doc, 0, PageOp::Rectangle)[0].style).pen, QColor(0xFF, 0, 0));
  EXPECT_EQ(doc.style(textOp(doc, 0, "01")->style).font.colour, QColor(Qt::black)) << "numbers stay black";
}

// The corner anchors the code; a code above the top card would leave the page, so it goes
// to the nearest free place, under the card at the same left, or as near it as keeps the
// code 4.2 mm inside the paper.
TEST_F(CardLayoutsTest, BarCodesAnchorAtTheChosenCorner) {
  context.barCodes = true;
  barCode.BC_PREFIX_PPAL = "1234567";
  const struct {
    const char* corner;
    double left, anchorTop, placedLeft;
  } cases[] = {
      {"HG", 11 + 5, 6.5 - 13.5, 11 + 5},
      {"HD", 205 - 45, 6.5 - 13.5, 210 - 4.2 - 46.8},
      {"BG", 11 + 5, 73 + 0.4, 11 + 5},
      {"BD", 205 - 45, 73 + 0.4, 210 - 4.2 - 46.8},
  };
  for (const auto& c : cases) {
    barCode.BC_POS = c.corner;
    PrinterSetup printer;
    PageDocument doc(printer);
    printing::layoutFourPerPage(doc, {printLine90(42)}, context, barCode);
    EXPECT_EQ(barCode.Bc_Left, mm(c.left)) << c.corner;
    EXPECT_EQ(barCode.Bc_Top, mm(c.anchorTop)) << c.corner;
    const auto codes = ops(doc, 0, PageOp::Ean13);
    ASSERT_EQ(codes.size(), 1u) << c.corner;
    EXPECT_EQ(codes[0].left, mm(c.placedLeft)) << c.corner;
    EXPECT_EQ(codes[0].top, mm(73 + 0.4)) << c.corner;
    EXPECT_EQ(codes[0].a, 40);
    EXPECT_EQ(codes[0].text, "1234567000428");
  }
  // A sample preview prints the sample code; no corner or the option off prints none.
  barCode.BC_PREFIX_PPAL = "8888888";
  PrinterSetup printer;
  PageDocument doc(printer);
  printing::layoutSheetsOfSix(doc, {printLine90(7), printLine90(8)}, {}, {}, context, barCode);
  const auto samples = ops(doc, 0, PageOp::Ean13);
  ASSERT_EQ(samples.size(), 2u);
  for (const PageOp& op : samples)
    EXPECT_EQ(op.text, "8888888000006");
  barCode.BC_POS.clear();
  printing::layoutFourPerPage(doc, {printLine90(7)}, context, barCode);
  EXPECT_TRUE(ops(doc, 0, PageOp::Ean13).empty());
  barCode.BC_POS = "HG";
  context.barCodes = false;
  printing::layoutFourPerPage(doc, {printLine90(7)}, context, barCode);
  EXPECT_TRUE(ops(doc, 0, PageOp::Ean13).empty());
}

TEST_F(CardLayoutsTest, SheetsOfSixAreLandscapeInBothPapers) {
  for (bool letter : {false, true}) {
    PrinterSetup printer(letter ? QSize(21600, 27900) : kA4);
    PageDocument doc(printer);
    printing::layoutSheetsOfSix(doc, printLines(6, printLine90), " Bonne chance ", "", context, barCode);
    EXPECT_EQ(printer.orientation(), Orientation::Landscape);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_GT(doc.pageSize().width(), doc.pageSize().height());
    // Printed without codes: the cards where the sheets' table has them.
    const double x = letter ? 130 : 137, y = 122.5;
    const PageOp* sixth = textOp(doc, 0, "00006");
    ASSERT_TRUE(sixth);
    EXPECT_EQ(sixth->rect(), letter ? layoutRect(x + 14, x + 26, y + 32, y + 36)
                                    : layoutRect(x + 19, x + 31, y + 32, y + 36));
    EXPECT_EQ(doc.style(sixth->style).font.points, 8);
    const auto rects = ops(doc, 0, PageOp::Rectangle);
    const QRect frame = letter ? layoutRect(x + 8, x + 136, y + 14.5, y + 72)
                               : layoutRect(x + 13, x + 146.9, y + 14.5, y + 72);
    EXPECT_TRUE(
        std::any_of(rects.begin(), rects.end(), [&](const PageOp& op) { return op.rect() == frame; }));
    // The first cell of the second card: column 1, row 1.
    const double cellsLeft = letter ? 11 : 19;
    EXPECT_TRUE(std::any_of(rects.begin(), rects.end(), [&](const PageOp& op) {
      return op.rect() == layoutRect(x + cellsLeft, x + cellsLeft + 12.5, 19, 31);
    }));
    int comments = 0;
    for (const PageOp& op : ops(doc, 0, PageOp::TextInRect))
      comments += op.text == "Bonne chance";
    EXPECT_EQ(comments, 6);
  }
}

TEST_F(CardLayoutsTest, BingoSixPerPageDrawsNumberOncePerCardAndTheSiteWhereNoCardHidesIt) {
  EcrireValeurReg("PrSz", "27");
  PrinterSetup printer(kA4, Orientation::Landscape);
  PageDocument doc(printer);
  printing::layoutBingoSixPerPage(doc, printLines(8, printLine75), context, barCode);
  EXPECT_EQ(LireValeurReg("PrSz"), "26") << "an invalid size is stored back as 26";
  EXPECT_EQ(printer.orientation(), Orientation::Portrait);
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(doc.pageSize(), kA4);

  // Printed without codes, slot 4 at (99, 67.5).
  const auto rects = ops(doc, 0, PageOp::Rectangle);
  EXPECT_TRUE(std::any_of(rects.begin(), rects.end(), [&](const PageOp& op) {
    return op.rect() == layoutRect(99 + 13, 99 + 99.5, 67.5 + 33.5, 67.5 + 123);
  }));
  EXPECT_EQ(rects.size(), 6u * (1 + 5 + 25));
  const PageOp* number = textOp(doc, 0, "00004");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->rect(), layoutRect(99 + 51, 99 + 61, 67.5 + 86, 67.5 + 93.5));
  const PageOp* free = textOp(doc, 0, "FREE");
  ASSERT_TRUE(free);
  EXPECT_EQ(free->rect(), layoutRect(-2 + 50, -2 + 63, -24 + 81, -24 + 86));
  EXPECT_EQ(doc.style(textOp(doc, 0, "01")->style).font.points, 26);
  EXPECT_TRUE(doc.style(textOp(doc, 0, "01")->style).font.bold);

  int numbers = 0, sites = 0;
  for (const PageOp& op : ops(doc, 0, PageOp::TextInRect)) {
    numbers += op.text.startsWith("0000");
    sites += op.text == "www.example.org";
  }
  EXPECT_EQ(numbers, 6);
  EXPECT_EQ(sites, 2 + 1) << "under the bottom row, whose cards have none below, and across the page";
  int lastPageSites = 0;
  for (const PageOp& op : ops(doc, 1, PageOp::TextInRect))
    lastPageSites += op.text == "www.example.org";
  EXPECT_EQ(lastPageSites, 2 + 1) << "the two cards of the last page have none below";
  // The page lines: slot 6 on a full page, the first empty slot (slot 3) on the last.
  EXPECT_EQ(ops(doc, 0, PageOp::TextInRect).back().rect(), layoutRect(18, 193, 283, 290));
  EXPECT_EQ(ops(doc, 1, PageOp::TextInRect).back().rect(), layoutRect(18, 193, 67.5 + 124, 67.5 + 131));
}

TEST_F(CardLayoutsTest, AShortPrintLineEndsTheLayoutWithAnError) {
  PrinterSetup printer;
  for (int kind = 0; kind < 3; ++kind) {
    PageDocument doc(printer);
    const QString good = kind == 2 ? printLine75(1) : printLine90(1);
    const QStringList list{good, good.left(40), good};
    try {
      if (kind == 0) printing::layoutFourPerPage(doc, list, context, barCode);
      if (kind == 1) printing::layoutSheetsOfSix(doc, list, {}, {}, context, barCode);
      if (kind == 2) printing::layoutBingoSixPerPage(doc, list, context, barCode);
      ADD_FAILURE() << "no error for layout " << kind;
    } catch (const PrintLineError& error) {
      EXPECT_EQ(error.index, 1);
    }
    EXPECT_FALSE(doc.isOpen());
    EXPECT_EQ(doc.pageCount(), 1);
  }
  // A style sample has only its card line: no stub, no texts.
  PageDocument doc(printer);
  printing::layoutFourPerPage(doc, {printLine90(0).left(86).replace(0, 5, "EX000")}, context, barCode);
  EXPECT_TRUE(textOp(doc, 0, "EX000"));
  // Cells that are not two characters are refused too.
  EXPECT_THROW(
      printing::layoutFourPerPage(doc, {QString(printLine90(1)).replace(6, 2, "1,")}, context, barCode),
      PrintLineError);
}

TEST_F(CardLayoutsTest, ProgressNamesThePageAndCountsCardsOrPages) {
  QStringList seen;
  std::vector<std::pair<int, int>> bars;
  context.progress = [&](const QString& text, int position, int maximum) {
    seen << text;
    bars.emplace_back(position, maximum);
  };
  PrinterSetup printer;
  PageDocument doc(printer);
  printing::layoutFourPerPage(doc, printLines(5, printLine90), context, barCode);
  EXPECT_EQ(seen.first(), "Page 1 / 2.");
  EXPECT_EQ(seen.last(), "Page 2 / 2.");
  EXPECT_EQ(bars.back(), std::make_pair(4, 5));
  bars.clear();
  printing::layoutSheetsOfSix(doc, printLines(7, printLine90), {}, {}, context, barCode);
  EXPECT_EQ(bars.back(), std::make_pair(2, 2));
}
