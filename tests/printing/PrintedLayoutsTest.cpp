#include "printing/PrintedLayouts.h"
#include "platform/PrinterSetup.h"
#include "printing/CardStyles.h"

#include "support/CardPrintLines.h"

#include <gtest/gtest.h>

#include <set>

using printing::LayoutKind;

// Each row of the layout table says what its function does: it takes the print lines of
// its ball count and starts a new page after as many cards as the row says.
TEST(PrintedLayoutsTest, EachRowLaysOutItsBallCountAtItsCardsPerPage) {
  const auto layouts = printing::printedLayouts();
  ASSERT_EQ(layouts.size(), 5u);
  std::set<LayoutKind> kinds;
  for (const printing::PrintedLayout& layout : layouts) {
    SCOPED_TRACE(layout.caption);
    kinds.insert(layout.kind);
    EXPECT_EQ(&printing::printedLayout(layout.kind), &layout);
    const auto line = layout.balls == 75 ? printLine75 : printLine90;
    for (const auto& [cards, pages] : {std::pair{layout.cardsPerPage, 1}, {layout.cardsPerPage + 1, 2}}) {
      platform::PrinterSetup printer;
      platform::PageDocument doc(printer);
      CardLayoutContext context;
      CardBarCode barCode;
      layout.layOut(doc, {.lines = printLines(cards, line), .style = &StylesPreDef()[12]}, context, barCode);
      EXPECT_EQ(doc.pageCount(), pages) << cards << " cards";
    }
  }
  EXPECT_EQ(kinds.size(), layouts.size());
  EXPECT_FALSE(kinds.contains(LayoutKind::Model)) << "the model renderer lays out models";
}
