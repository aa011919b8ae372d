#include "platform/PageDocument.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(PageDocumentTest, BeginTakesThePrintersPaperAndOrientationAndIgnoresChangesWhileOpen) {
  PrinterSetup printer(kLetter, Orientation::Landscape);
  PageDocument doc(printer);
  doc.setOrientation(Orientation::Portrait);
  ASSERT_TRUE(doc.beginDoc());
  EXPECT_EQ(doc.pageSize(), QSize(27940, 21590));
  EXPECT_EQ(doc.pageCount(), 1);

  doc.setOrientation(Orientation::Portrait);
  doc.setPaper(kA4);
  EXPECT_EQ(doc.pageSize(), QSize(27940, 21590)) << "changes while open are ignored";

  doc.canvas().rectangle(QRect(0, 0, 100, 100));
  EXPECT_FALSE(doc.beginDoc()) << "beginning while open does nothing";
  EXPECT_EQ(doc.page(0).ops.size(), 1u);
  doc.newPage();
  doc.endDoc();
  EXPECT_EQ(doc.pageCount(), 2);

  doc.canvas().rectangle(QRect(0, 0, 10, 10));
  EXPECT_EQ(doc.page(1).ops.size(), 0u) << "nothing is drawn outside a document";

  printer.setOrientation(Orientation::Portrait);
  ASSERT_TRUE(doc.beginDoc());
  EXPECT_EQ(doc.pageCount(), 1) << "a new document discards the pages before";
  EXPECT_EQ(doc.pageSize(), kLetter);
}

TEST(PageDocumentTest, EachPageStartsWithTheDefaultStyle) {
  PrinterSetup printer;
  PageDocument doc(printer);
  doc.beginDoc();
  doc.canvas().setFont("Arial", 26, true);
  doc.canvas().setPenColour(Qt::red);
  doc.canvas().textRect(QRect(0, 0, 1000, 1000), "12");
  doc.newPage();
  doc.canvas().textRect(QRect(0, 0, 1000, 1000), "12");
  const PageStyle& first = doc.style(doc.page(0).ops[0].style);
  const PageStyle& second = doc.style(doc.page(1).ops[0].style);
  EXPECT_EQ(first.font.points, 26);
  EXPECT_EQ(first.pen, QColor(Qt::red));
  EXPECT_EQ(second.font, PageFont{});
  EXPECT_EQ(second.pen, QColor(Qt::black));
}

TEST(PageUnitsTest, PointsPaperAndTabStops) {
  EXPECT_EQ(pointsToUnits(72), 2540);
  EXPECT_EQ(pointsToUnits(26), 917);
  EXPECT_EQ(paperUnits(215.9, 279.4), kLetter);
  EXPECT_EQ(paperUnits(215.9000001, 279.39999), kLetter);
  EXPECT_EQ(mm(13.5), 1350);
  EXPECT_EQ(mm(-24), -2400);
  // The list layout's grid: origin 200 mm, width 11 mm, so stops at 2 + 11k mm.
  EXPECT_EQ(nextTabStop(2500, 1100, 20000), 3500);
  EXPECT_EQ(nextTabStop(3500, 1100, 20000), 4600);
  EXPECT_EQ(nextTabStop(3499, 1100, 20000), 3500);
  EXPECT_EQ(nextTabStop(21000, 1100, 20000), 21100);
}
