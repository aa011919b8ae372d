#include "platform/PageRenderer.h"
#include "platform/windows/PrinterOutput.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

using namespace platform;

namespace {

void fill(PageDocument& doc, int pages) {
  doc.beginDoc();
  for (int i = 0; i < pages; ++i) {
    if (i) doc.newPage();
    doc.canvas().textRect(QRect(mm(20), mm(20), mm(50), mm(10)), QString::number(i + 1));
  }
  doc.endDoc();
}

} // namespace

TEST(PageOutputTest, APrintRangePrintsExactlyThosePages) {
  PrinterSetup printer;
  PageDocument doc(printer);
  fill(doc, 5);
  TempFolder folder;
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(folder.file("range.pdf"));
  ASSERT_EQ(printPages(doc, pdf, {1, 2}), PrintOutcome::Printed);
  QPdfDocument read;
  ASSERT_EQ(read.load(folder.file("range.pdf")), QPdfDocument::Error::None);
  EXPECT_EQ(read.pageCount(), 2);
}

TEST(PageOutputTest, APrinterStaysInFullPageModeOnEveryPage) {
  PrinterSetup printer(kA4, Orientation::Landscape);
  PageDocument doc(printer);
  fill(doc, 2);
  TempFolder folder;
  QPrinter device(QPrinter::HighResolution);
  device.setOutputFormat(QPrinter::PdfFormat);
  device.setOutputFileName(folder.file("full.pdf"));
  device.setPageMargins(QMarginsF(4.2, 4.2, 4.2, 4.2), QPageLayout::Millimeter);
  ASSERT_EQ(printPages(doc, device, {0, 1}), PrintOutcome::Printed);
  // Painting starts at the paper's corner, as in the PDF export, whatever margins the driver declares.
  EXPECT_TRUE(device.fullPage());
  EXPECT_EQ(device.pageLayout().mode(), QPageLayout::FullPageMode);
  EXPECT_EQ(device.pageLayout().paintRect(QPageLayout::Millimeter).topLeft(), QPointF(0, 0));
}

TEST(PageOutputTest, ALandscapeDocumentExportsLandscapePagesAndAFailureKeepsTheOldFile) {
  PrinterSetup printer(kA4, Orientation::Landscape);
  PageDocument doc(printer);
  fill(doc, 3);
  TempFolder folder;
  const QString path = folder.file("out.pdf");
  ASSERT_TRUE(exportPdf(doc, path));
  QPdfDocument read;
  ASSERT_EQ(read.load(path), QPdfDocument::Error::None);
  ASSERT_EQ(read.pageCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const QSizeF points = read.pagePointSize(i);
    EXPECT_NEAR(points.width() * 25.4 / 72, 297, 0.5);
    EXPECT_NEAR(points.height() * 25.4 / 72, 210, 0.5);
  }
  read.close();

  const QByteArray before = TempFolder::read(path);
  PageDocument empty(printer);
  EXPECT_FALSE(exportPdf(empty, path));
  EXPECT_FALSE(exportPdf(doc, folder.file("missing/out.pdf")));
  EXPECT_EQ(TempFolder::read(path), before);
}

TEST(PageRendererTest, APageRendersTheSameAtAnyResolution) {
  PrinterSetup printer;
  PageDocument doc(printer);
  doc.beginDoc();
  doc.canvas().setBrush(QColor(0xC0, 0xC0, 0xC0));
  doc.canvas().rectangle(QRect(mm(10), mm(10), mm(100), mm(50)));
  doc.endDoc();
  // The grey box covers the same share of the page at 50 and 150 dpi.
  for (double dpi : {50.0, 150.0}) {
    const QImage image = renderPageImage(doc, 0, dpi);
    const double perMm = dpi / 25.4;
    EXPECT_EQ(image.pixelColor(int(60 * perMm), int(35 * perMm)), QColor(0xC0, 0xC0, 0xC0)) << dpi;
    EXPECT_EQ(image.pixelColor(int(120 * perMm), int(35 * perMm)), QColor(Qt::white)) << dpi;
  }
}

namespace {

// Two pages framed 5 mm inside an A4 sheet: drawn on an A4 page fitted onto the paper, or on
// the paper itself.
void frameA4(PageDocument& doc, bool fitted) {
  fitted ? doc.beginDocOnA4() : doc.beginDoc();
  doc.canvas().rectangle(QRect(mm(5), mm(5), mm(200), mm(287)));
  doc.newPage();
  doc.canvas().rectangle(QRect(mm(5), mm(5), mm(200), mm(287)));
  doc.endDoc();
}

// The darkest pixel of the page's edge `edgeMm` wide, rendered at 100 dpi (255: white).
int darkestOnEdge(QPdfDocument& pdf, int page, double edgeMm) {
  const QSizeF points = pdf.pagePointSize(page);
  const QImage ink = pdf.render(page, (points * 100 / 72).toSize());
  QImage image(ink.size(), QImage::Format_Grayscale8);
  image.fill(Qt::white); // the paper under what is printed
  QPainter(&image).drawImage(0, 0, ink);
  const int edge = int(edgeMm / 25.4 * 100) - 1; // a pixel of rounding
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (x < edge || y < edge || x >= image.width() - edge || y >= image.height() - edge)
        darkest = std::min(darkest, int(image.constScanLine(y)[x]));
  return darkest;
}

} // namespace

// A print goes out on the paper chosen, laid out again for it: an A4 document fitted onto
// Letter keeps its ink off the edge a printer leaves white. One drawn for A4 paper itself,
// whose ink would run past Letter's printed area, and a choice of pages the document does not
// have, print nothing.
TEST(PrintOnPaperTest, TheDocumentIsLaidOutAgainOnThePaperChosen) {
  PrinterSetup a4;
  PageDocument shown(a4);
  frameA4(shown, true);
  TempFolder folder;
  const auto letterPrinter = [&](const QString& name) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(folder.file(name));
    printer->setPageSize(QPageSize(QPageSize::Letter));
    return printer;
  };

  auto fitted = letterPrinter("fitted.pdf");
  const PrintResult printed =
      printOnPaper(shown, *fitted, {}, QStringLiteral("job"), [](PageDocument& doc) { frameA4(doc, true); });
  EXPECT_EQ(printed.outcome, PrintOutcome::Printed);
  QPdfDocument read;
  ASSERT_EQ(read.load(folder.file("fitted.pdf")), QPdfDocument::Error::None);
  ASSERT_EQ(read.pageCount(), 2);
  for (int page = 0; page < 2; ++page) {
    EXPECT_NEAR(read.pagePointSize(page).width(), 612, 1);
    EXPECT_NEAR(read.pagePointSize(page).height(), 792, 1);
    EXPECT_EQ(darkestOnEdge(read, page, 4.2), 255) << "page " << page + 1;
  }
  read.close();

  auto over = letterPrinter("over.pdf");
  const PrintResult refused =
      printOnPaper(shown, *over, {}, QStringLiteral("job"), [](PageDocument& doc) { frameA4(doc, false); });
  EXPECT_EQ(refused.outcome, PrintOutcome::DoesNotFit);
  EXPECT_EQ(refused.detail, QStringLiteral("1, 2"));
  auto missing = letterPrinter("missing.pdf");
  PageChoice pagesNotThere;
  pagesNotThere.ranges = {{3, 4}};
  const PrintResult none = printOnPaper(shown, *missing, pagesNotThere, QStringLiteral("job"),
                                        [](PageDocument& doc) { frameA4(doc, true); });
  EXPECT_EQ(none.outcome, PrintOutcome::NoPage);
  EXPECT_FALSE(QFile::exists(folder.file("over.pdf")));
  EXPECT_FALSE(QFile::exists(folder.file("missing.pdf")));
}
