/*
 * Checks the list printer layoutList and its helpers on the page operations they record. The tests
 * cover the heading box of an empty list, how listRows groups result items, page breaks under a
 * repeated heading, and RotateText. Positions are compared in the page document's own units.
 */
#include "printing/ListLayout.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The texts of the ops of `kind` on page `index`.
QStringList texts(const PageDocument& doc, int index, PageOp::Kind kind) {
  QStringList out;
  for (const PageOp& op : doc.page(index).ops)
    if (op.kind == kind) out << op.text;
  return out;
}

} // namespace

// Even with a landscape printer, an empty list gives one portrait A4 page holding only the heading
// rectangle and its text.
TEST(ListLayoutTest, AnEmptyListGivesOnePageWithTheHeadingBox) {
  PrinterSetup printer(kA4, Orientation::Landscape);
  PageDocument doc(printer);
  layoutList(doc, {}, "Jeu", "Cards in play");
  ASSERT_EQ(doc.pageCount(), 1);
  EXPECT_EQ(doc.pageSize(), kA4) << "lists print portrait";
  const auto& ops = doc.page(0).ops;
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].kind, PageOp::Rectangle);
  EXPECT_EQ(ops[0].rect(), QRect(2000, 1000, 17000, 1200));
  EXPECT_EQ(ops[1].kind, PageOp::TextInRect);
  EXPECT_EQ(ops[1].text, "Cards in play");
}

// "Result" joins items eight to a row with tabs, and the 17th item, short of a full row, is
// dropped. "ResultN" keeps each item on its own row.
TEST(ListLayoutTest, ResultRowsJoinEightItemsAndDropTheRest) {
  QStringList items;
  for (int i = 1; i <= 17; ++i)
    items << QString::number(i);
  EXPECT_EQ(listRows(items, "Result"),
            QStringList({"1\t2\t3\t4\t5\t6\t7\t8", "9\t10\t11\t12\t13\t14\t15\t16"}));
  EXPECT_EQ(listRows(items, "ResultN"), items);
}

TEST(ListLayoutTest, RowsBreakToANewPageUnderARepeatedHeadingPast255mm) {
  PrinterSetup printer;
  PageDocument doc(printer);
  QStringList rows;
  for (int i = 0; i < 200; ++i)
    rows << QStringLiteral("row %1").arg(i);
  layoutList(doc, rows, "Editee", "Heading");
  ASSERT_GE(doc.pageCount(), 2);
  // h is the height of "W" in a fresh document's font, and rows step by h + 2.
  const int h = [] {
    PrinterSetup p;
    PageDocument d(p);
    return d.canvas().textHeight("W");
  }();
  int perPage = 0;
  int lastY = 0;
  for (const PageOp& op : doc.page(0).ops)
    if (op.kind == PageOp::TabbedText) {
      // The first row sits h + 2 below 2210. The last row on the page stays at or above 25500,
      // while one more step would pass it.
      if (perPage == 0) {
        EXPECT_EQ(op.top, 2210 + h + 2);
      }
      EXPECT_EQ(op.left, 2500);
      EXPECT_EQ(op.a, 1100);
      EXPECT_EQ(op.b, 20000);
      lastY = op.top;
      ++perPage;
    }
  EXPECT_LE(lastY, 25500);
  EXPECT_GT(lastY + h + 2, 25500) << "the page is full";
  EXPECT_EQ(texts(doc, 1, PageOp::TextInRect), QStringList{"Heading"});
  EXPECT_EQ(texts(doc, 1, PageOp::TabbedText).first(), QStringLiteral("row %1").arg(perPage));

  // When the last row is the one that passes the limit, a page with the heading alone ends the document.
  PageDocument exact(printer);
  // Exactly one page's worth of rows still opens a second page, which holds only the heading.
  layoutList(exact, rows.mid(0, perPage), "Jeu", "Heading");
  ASSERT_EQ(exact.pageCount(), 2);
  EXPECT_TRUE(texts(exact, 1, PageOp::TabbedText).isEmpty());
}

TEST(ListLayoutTest, RotateTextKeepsTheFontAndAnEmptyTextDrawsNothing) {
  PrinterSetup printer;
  PageDocument doc(printer);
  doc.beginDoc();
  // The call with empty text adds no op. The other call keeps its angle, 342, in op.a and leaves
  // the canvas font at 40 points.
  RotateText(doc.canvas(), "Super loto", "Arial", 40, 342, 1000, 2000);
  RotateText(doc.canvas(), "", "Arial", 40, 0, 0, 0);
  ASSERT_EQ(doc.page(0).ops.size(), 1u);
  EXPECT_EQ(doc.page(0).ops[0].a, 342);
  EXPECT_EQ(doc.canvas().style().font.points, 40);
}
