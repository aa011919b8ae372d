#include "platform/PageDocument.h"
#include "platform/PageInk.h"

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
  doc.canvas().textRect(QRect(0, 0, 2000, 1000), "12");
  doc.newPage();
  doc.canvas().textRect(QRect(0, 0, 2000, 1000), "12");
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

// A text wider than its box is set smaller, down to 6 points, then cut short with an
// ellipsis; a text that fits keeps its size. Either way it ends inside its box.
TEST(PageDocumentTest, TextsFitTheirBoxes) {
  const struct {
    int boxWidth;
    double points; // 0: smaller than 12 but not below 6
    bool cut;
  } cases[] = {{mm(60), 12, false}, {mm(20), 0, false}, {mm(8), 6, true}};
  const QString text = QStringLiteral("Salle des fetes");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boxWidth);
    PrinterSetup printer;
    PageDocument doc(printer);
    doc.beginDoc();
    doc.canvas().setFont("Arial", 12, false);
    doc.canvas().textRect(QRect(0, 0, c.boxWidth, mm(10)), text);
    EXPECT_EQ(doc.canvas().style().font.points, 12) << "the canvas keeps its font";
    const PageOp& op = doc.page(0).ops[0];
    const double points = doc.style(op.style).font.points;
    if (c.points > 0) {
      EXPECT_EQ(points, c.points);
    } else {
      EXPECT_TRUE(points < 12 && points > 6) << points;
    }
    EXPECT_EQ(op.text != text, c.cut);
    EXPECT_EQ(op.text.endsWith(QChar(0x2026)), c.cut);
    EXPECT_LE(PageInk(doc).textLine(op).width(), c.boxWidth);
  }
}

// A code wanted over other ink moves to the nearest free place about its (coloured, so
// full) card: below it when a card lies above, turned upright beside it when cards lie
// above and below, with its bars shortened to fit a narrow margin there, nowhere when the
// card is walled in; on free paper it stays where wanted.
TEST(PageDocumentTest, CodesMoveOffOtherInk) {
  const QRect card(mm(50), mm(100), mm(100), mm(60));
  const struct {
    const char* name;
    std::vector<QRect> others;
    int left, top, turn;   // -1: left out
    int length = mm(13.1); // across the bars
  } cases[] = {
      {"free", {}, mm(100), mm(100) - mm(13.5), 0},
      {"card above", {QRect(mm(50), mm(30), mm(100), mm(69))}, mm(100), mm(160.4), 0},
      {"cards above and below",
       {QRect(mm(50), mm(30), mm(100), mm(69)), QRect(mm(50), mm(161), mm(100), mm(60))},
       mm(150) + mm(0.4) + 1,
       -2,
       900},
      // 12.2 mm of white beside the card once the clearances are kept on both sides.
      {"cards above and below, a narrow margin beside",
       {QRect(mm(50), mm(30), mm(100), mm(69)), QRect(mm(50), mm(161), mm(100), mm(60)),
        QRect(mm(0), mm(99), mm(49), mm(62)), QRect(mm(163), mm(99), mm(47), mm(62))},
       mm(150.4),
       -2,
       900,
       mm(12.2)},
      {"walled in",
       {QRect(mm(0), mm(30), mm(210), mm(69)), QRect(mm(0), mm(161), mm(210), mm(60)),
        QRect(mm(0), mm(99), mm(49), mm(62)), QRect(mm(151), mm(99), mm(59), mm(62))},
       0,
       0,
       -1},
  };
  // One case a page, and the first again last: a page takes the places found for the page
  // before it only when its ink and codes are the same.
  PrinterSetup printer;
  PageDocument doc(printer);
  doc.beginDoc();
  const int pages = int(std::size(cases)) + 1;
  for (int p = 0; p < pages; ++p) {
    if (p > 0) doc.newPage();
    PageCanvas& canvas = doc.canvas();
    canvas.setBrush(Qt::gray);
    for (const QRect& other : cases[p % std::size(cases)].others)
      canvas.rectangle(other);
    canvas.rectangle(card); // a coloured card: no room inside it
    canvas.ean13(mm(100), mm(100) - mm(13.5), "1234567000428", 40, card);
  }
  doc.endDoc();
  EXPECT_EQ(doc.codesLeftOut(), 1);
  for (int p = 0; p < pages; ++p) {
    const auto& c = cases[p % std::size(cases)];
    SCOPED_TRACE(c.name);
    std::vector<PageOp> codes;
    for (const PageOp& op : doc.page(p).ops)
      if (op.kind == PageOp::Ean13) codes.push_back(op);
    if (c.turn < 0) {
      EXPECT_TRUE(codes.empty());
      continue;
    }
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].b, c.turn);
    if (c.turn == 0) {
      EXPECT_EQ(codes[0].left, c.left);
      EXPECT_EQ(codes[0].top, c.top);
      EXPECT_EQ(codes[0].rect().size(), QSize(4680, 1310));
    } else {
      EXPECT_EQ(codes[0].rect().height(), 4680);
      // As long across its bars as the room allows, to the nearest 0.1 mm.
      EXPECT_LE(codes[0].rect().width(), c.length);
      EXPECT_GE(codes[0].rect().width(), c.length - mm(0.1));
      EXPECT_GE(codes[0].left, mm(150.4)) << "beside the card's right edge, clear of it";
    }
    PageInk ink(doc);
    for (const PageOp& op : doc.page(p).ops) {
      if (op.kind == PageOp::Ean13) continue;
      for (const QRect& r : ink.of(op))
        EXPECT_FALSE(r.intersects(codes[0].rect()));
    }
  }
}
