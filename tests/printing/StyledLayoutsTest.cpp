/*
 * Checks the predefined card styles and the layouts that draw with them. StylesPreDef() gives each
 * style's font, sizes and three colours, and styleCaptions() names each entry in the chosen
 * interface language. layoutStyled and layoutStyledBingo place each card in a page slot and draw
 * its frame, cells, numbers and card texts in the style's fonts and colours. They report each page
 * to the context's progress callback and leave the document closed. Positions are checked in
 * millimetres through rectMm.
 */
#include "printing/CardLayouts.h"
#include "printing/CardStyles.h"
#include "printing/StyleFonts.h"

#include "shell/InterfaceTexts.h"
#include "shell/SettingsStore.h"

#include "support/CardPrintLines.h"
#include "support/PageOps.h"

#include <QFontInfo>

#include <gtest/gtest.h>

using namespace platform;

namespace {

QRect styledRect(double left, double right, double top, double bottom) {
  // Arguments run left, right, top, bottom, as rectMm takes them, not as QRect's x, y, width and
  // height.
  return printing::cardlayout::rectMm(left, right, top, bottom);
}

// The text operations that write `text` on a page.
std::vector<PageOp> textOps(const PageDocument& doc, int page, const QString& text) {
  std::vector<PageOp> out;
  // Ops come back in drawing order, so tests pick a card's copies by position.
  for (const PageOp& op : ops(doc, page, PageOp::TextInRect))
    if (op.text == text) out.push_back(op);
  return out;
}

class StyledLayoutsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Stored PrCol, PrBl and PrSz values change the layouts, so each test starts without them; the
    // bingo test writes PrSz itself.
    for (const char* name : {"PrCol", "PrBl", "PrSz"})
      SupprimerValeurReg(name);
    context.siteText = "www.example.org";
    context.pageText = "Page ";
    context.fontFolder = PELLANDRA_FONT_DIR; // the style faces, whatever ran before
    context.progress = [this](const QString& text, int position, int maximum) {
      // Each call becomes one text|position|maximum string, so a test compares whole progress
      // steps.
      progress << QStringLiteral("%1|%2|%3").arg(text).arg(position).arg(maximum);
    };
  }
  CardLayoutContext context;
  CardBarCode barCode;
  QStringList progress;
};

} // namespace

TEST(CardStylesTest, TableEntriesAndCaptions) {
  struct Row {
    int entry;
    const char* font;
    int NbElt, PlTG, Rectif1;
    QRgb Ccl, Mcl, Fcl;
  };
  const Row rows[] = {{1, "College", 3, 44, 100, 0x808080, 0x969696, 0x000000},
                      {2, "Go Long", 3, 44, 200, 0x808080, 0x969696, 0x000000},
                      {10, "Bodoni", 1, 42, 100, 0x808080, 0x969696, 0x000000},
                      {12, "Go Long", 3, 44, 200, 0xFFFF99, 0xFFFF00, 0xFFCC00},
                      {27, "Go Long", 1, 44, 100, 0xCCFFFF, 0x00CCFF, 0x0000FF},
                      {34, "Haettenschweiler", 3, 44, 100, 0xFFCC99, 0xFFCC00, 0xFF6600},
                      {60, "Bodoni", 1, 42, 100, 0xFFFFFF, 0x969696, 0x000000}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.entry);
    const CardStyle& s = StylesPreDef()[row.entry];
    EXPECT_EQ(s.NmPl, row.font);
    EXPECT_EQ(s.NbElt, row.NbElt);
    EXPECT_EQ(s.PlTG, row.PlTG);
    EXPECT_EQ(s.Rectif1, row.Rectif1);
    EXPECT_EQ(s.Ccl, QColor(row.Ccl));
    EXPECT_EQ(s.Mcl, QColor(row.Mcl));
    EXPECT_EQ(s.Fcl, QColor(row.Fcl));
    EXPECT_EQ(s.PlBS, 12);
  }
  EXPECT_EQ(StylesPreDef()[3].NmFicPl, "Pop Warner.ttf");

  const QStringList french = styleCaptions(InterfaceTexts("Frc", "ZWK")),
                    english = styleCaptions(InterfaceTexts("Eng", "ZWK"));
  // Index 0 is the unstyled choice, so caption n describes entry n: caption 27 names entry 27's Go
  // Long font.
  ASSERT_EQ(french.size(), 61);
  ASSERT_EQ(english.size(), 61);
  EXPECT_EQ(french[0], "Pas de style - aucun style appliqué");
  EXPECT_EQ(french[1], "College - 2 numéros - noir");
  EXPECT_EQ(french[60], "Bodoni - 1 numéro - blanc");
  EXPECT_EQ(english[1], "College - 2 numbers - black");
  EXPECT_EQ(english[27], "Go Long - 1 number - blue");
  // Corner 0 gives no text; the other checked indexes each give a two-letter corner code.
  EXPECT_EQ(barCodeCorner(0), "");
  EXPECT_EQ(barCodeCorner(2), "HG");
  EXPECT_EQ(barCodeCorner(4), "BG");
}

TEST_F(StyledLayoutsTest, NinetyBallTwoNumbersPlacesCellsTextsAndPages) {
  PrinterSetup printer;
  PageDocument doc(printer);
  const CardStyle& style = StylesPreDef()[12];
  // Seven cards at three a page make 3 pages, the last holding card 7 alone, and progress is
  // reported once per page.
  printing::layoutStyled(doc, printLines(7, printLine90, {.infA = "  Super loto  ", .infB = "Salle"}), style,
                         context, barCode);
  ASSERT_EQ(doc.pageCount(), 3);
  EXPECT_FALSE(doc.isOpen());
  EXPECT_EQ(progress.first(), "Page 1 / 3.|1|3");
  EXPECT_EQ(progress.last(), "Page 3 / 3.|3|3");

  // The card frame of the third slot, filled with the card colour and outlined in the lines' colour.
  const auto rects = ops(doc, 0, PageOp::Rectangle);
  // Slots start 88 mm apart and a frame runs from 10 to 96 mm inside its slot. The third slot
  // starts at 176, so its frame spans 186 to 272.
  const auto frame = std::find_if(rects.begin(), rects.end(), [](const PageOp& op) {
    return op.rect() == styledRect(12, 200, 186, 272);
  });
  ASSERT_NE(frame, rects.end());
  EXPECT_EQ(doc.style(frame->style).brush, style.Ccl);
  EXPECT_EQ(doc.style(frame->style).pen, style.Fcl);
  EXPECT_EQ(doc.style(frame->style).penWidth, mm(0.6));

  // Card 2 (second slot), row 1 column 4 holds 41: a large copy 2 mm under the cell's
  // top, a small copy at the bottom right.
  const auto copies = textOps(doc, 0, "41");
  ASSERT_EQ(copies.size(), 6u); // two per card
  // Copies come in card order, large before small, so index 2 is card 2's large copy. Column 4
  // starts at 13.7 + 20.7 × 4 = 96.5 mm, in the slot that starts at 88.
  const PageOp& large = copies[2];
  EXPECT_EQ(large.left, mm(13.7 + 20.7 * 4));
  EXPECT_EQ(large.right, mm(13.7 + 20.7 * 4 + 19));
  EXPECT_EQ(large.top, mm(88 + 13.5 + 2));
  EXPECT_EQ(doc.style(large.style).font.points, 44);
  EXPECT_EQ(doc.style(large.style).font.family, "Go Long");
  EXPECT_EQ(copies[3].rect(), styledRect(24.7 + 20.7 * 4, 31.7 + 20.7 * 4, 88 + 29, 88 + 34.5));
  EXPECT_EQ(doc.style(copies[3].style).font.points, 12);

  // Empty cells take the empty colour: row 2 of the four odd columns, on three cards.
  int empty = 0;
  // Counts the rectangles filled with the empty colour: four per card, with three cards on the
  // first page.
  for (const PageOp& op : rects)
    empty += doc.style(op.style).brush == style.Mcl;
  EXPECT_EQ(empty, 3 * 4);

  // The card text is stored with spaces around it and must be drawn trimmed.
  const PageOp* upper = textOp(doc, 0, "Super loto");
  ASSERT_TRUE(upper) << "texts are trimmed";
  EXPECT_EQ(upper->rect(), styledRect(34.4, 198.3, 35.5, 41.5));
  EXPECT_EQ(textOp(doc, 0, "www.example.org")->rect(), styledRect(132.3, 177.6, 64.5, 70.5));
  const auto numbers = textOps(doc, 0, "00001");
  ASSERT_EQ(numbers.size(), 2u);
  // The card number is drawn twice; its second copy shares the band of the site text, to its
  // right.
  EXPECT_EQ(numbers[1].rect(), styledRect(179.3, 192, 64.5, 70.5));

  // The seventh card is alone at the top of the last page.
  EXPECT_EQ(textOps(doc, 2, "00007").size(), 2u);
  // Card 7 takes the first slot, so its frame spans 10 to 96 mm.
  EXPECT_EQ(ops(doc, 2, PageOp::Rectangle).front().rect(), styledRect(12, 200, 10, 96));
}

TEST_F(StyledLayoutsTest, NinetyBallOneNumberIsCentredAndAPlainLineHasNoTexts) {
  PrinterSetup printer;
  PageDocument doc(printer);
  // One card with no card texts, in a one-number style.
  printing::layoutStyled(doc, {printLine90(1)}, StylesPreDef()[10], context, barCode);
  const auto copies = textOps(doc, 0, "01");
  ASSERT_EQ(copies.size(), 1u);
  // A one-number style draws a single copy that fills the whole cell: 13.7 to 32.7 mm across and
  // 13.5 to 34.5 mm down.
  EXPECT_EQ(copies[0].rect(), styledRect(13.7, 32.7, 13.5, 34.5));
  EXPECT_EQ(doc.style(copies[0].style).font.points, 42);
  EXPECT_EQ(textOps(doc, 0, "").size(), 2u) << "both card texts empty";
}

TEST_F(StyledLayoutsTest, BingoFourToAPageWithFreeCentreAndHeaders) {
  // PrSz 27 is not an accepted size. The layout falls back to 26, writes that back, and draws the
  // cell numbers at 26 points.
  EcrireValeurReg("PrSz", "27");
  PrinterSetup printer(kA4, Orientation::Landscape);
  PageDocument doc(printer);
  const CardStyle& style = StylesPreDef()[27];
  printing::layoutStyledBingo(doc, printLines(5, printLine75, {.infA = "Bingo night"}), style, context,
                              barCode);
  // Five cards at four a page make 2 pages.
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(doc.page(0).size, QSize(21000, 29700));
  // The bingo layout turns the printer to portrait even though it was set to landscape.
  EXPECT_EQ(printer.orientation(), Orientation::Portrait);
  EXPECT_EQ(LireValeurReg("PrSz"), "26") << "an unknown size is written back";
  EXPECT_EQ(progress.last(), "Page 2 / 2.|2|2");

  // Card 4 sits in the fourth slot (101, 123): its free centre and its number below it.
  const auto free = textOps(doc, 0, "FREE");
  ASSERT_EQ(free.size(), 4u);
  // Slot 4's origin is (101, 123) mm. Its FREE text lies 46 to 60.5 across and 93 to 98 down from
  // that origin, with the number's second copy just below, at 99 to 104.
  EXPECT_EQ(free[3].rect(), styledRect(101 + 46, 101 + 60.5, 123 + 93, 123 + 98));
  EXPECT_EQ(doc.style(free[3].style).font.points, 14);
  const auto numbers = textOps(doc, 0, "00004");
  ASSERT_EQ(numbers.size(), 2u);
  EXPECT_EQ(numbers[0].rect(), styledRect(101 + 13.5, 101 + 28, 123 + 40.5, 123 + 45));
  EXPECT_EQ(numbers[1].rect(), styledRect(101 + 46, 101 + 60.5, 123 + 99, 123 + 104));
  const auto& pageOps = doc.page(0).ops;
  // Finds where an op sits in the page's draw list, so comparing the iterators compares drawing
  // order.
  const auto at = [&](const PageOp& op) {
    return std::find_if(pageOps.begin(), pageOps.end(), [&](const PageOp& o) {
      return o.kind == op.kind && o.rect() == op.rect() && o.text == op.text;
    });
  };
  const auto centre = std::find_if(pageOps.begin(), pageOps.end(), [](const PageOp& o) {
    return o.kind == PageOp::Rectangle && o.rect() == styledRect(101 + 45, 101 + 61.5, 123 + 90, 123 + 105);
  });
  ASSERT_NE(centre, pageOps.end());
  EXPECT_GT(at(numbers[1]), centre) << "the number is drawn over the filled centre cell";

  // Cell (row 0, column 1) holds 16 in the style's font at the print size.
  const auto cell = textOps(doc, 0, "16");
  ASSERT_EQ(cell.size(), 4u);
  EXPECT_EQ(cell[0].rect(), styledRect(28.5, 45, 60, 75));
  EXPECT_EQ(doc.style(cell[0].style).font.family, "Go Long");
  // The cell font size is the stored print size, 26, not the style's own 44 points.
  EXPECT_EQ(doc.style(cell[0].style).font.points, 26);
  EXPECT_EQ(doc.style(cell[0].style).brush, style.Ccl);
  EXPECT_EQ(doc.style(cell[0].style).pen, style.Fcl);
  // Each card has one B column header, and four cards are on the first page.
  EXPECT_EQ(textOps(doc, 0, "B").size(), 4u);
  EXPECT_EQ(textOp(doc, 0, "Bingo night")->rect(), styledRect(10, 101, 42, 58));
  EXPECT_EQ(textOps(doc, 1, "00005").size(), 2u);
}

TEST(StyleFontsTest, AStyleFontDrawsWithTheFaceOfItsFile) {
  // Registration takes the font folder, the file name and the family name that the styles ask for.
  ASSERT_TRUE(printing::registerStyleFont(PELLANDRA_FONT_DIR, "Haettenschweiler.ttf", "Haettenschweiler"));
  EXPECT_TRUE(printing::registerStyleFont(PELLANDRA_FONT_DIR, "Haettenschweiler.ttf", "Haettenschweiler"))
      << "registering again is harmless";
  // Asking for the style's family name resolves to the face inside the file, whose own family name
  // differs.
  EXPECT_EQ(QFontInfo(QFont("Haettenschweiler")).family(), "Bebas Neue");
  EXPECT_FALSE(printing::registerStyleFont(PELLANDRA_FONT_DIR, "Missing.ttf", "Missing"));
  EXPECT_FALSE(printing::registerStyleFont(PELLANDRA_FONT_DIR, "Haettenschweiler.otf", "Other"))
      << "only .ttf files are registered";
}
