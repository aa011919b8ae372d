#include "platform/PageRenderer.h"
#include "platform/windows/PrinterOutput.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QPdfDocument>
#include <QPrinter>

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
  ASSERT_TRUE(printPages(doc, pdf, 2, 3));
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
  ASSERT_TRUE(printPages(doc, device, 1, 2));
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
