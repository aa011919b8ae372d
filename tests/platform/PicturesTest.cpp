/*
 * Checks that loadPicture reads a picture from its content, not from its file name, and returns it
 * the right way up. It covers PNG, BMP, TIFF written through FreeImage, JPEG, and the first page
 * of a PDF. The sample helpers build one 64 x 48 picture, and expectSample checks its size and two
 * pixel colours. Oversized pictures must be refused from their header. Missing files, and files
 * whose content is not a picture, each get their own status with a null image.
 */
#include "platform/Pictures.h"

#include "support/HugeBmp.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <FreeImage.h>
#include <gtest/gtest.h>

using platform::loadPicture;
using platform::PictureStatus;

namespace {

// 64 x 48, red with a blue top-left quadrant, so a picture read upside down or with its
// channels swapped shows.
QImage samplePicture() {
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(Qt::red);
  // The painter is a temporary, so it finishes with the image at the end of this statement, before
  // the image is returned.
  QPainter(&image).fillRect(0, 0, 32, 24, Qt::blue);
  return image;
}

void expectSample(const platform::Picture& p) {
  ASSERT_EQ(p.status, PictureStatus::Loaded);
  EXPECT_EQ(p.image.size(), QSize(64, 48));
  // (8, 6) lies inside the blue quadrant [0, 32) x [0, 24), and (56, 40) lies in the red. A
  // picture read upside down or mirrored would swap them.
  const QColor topLeft = p.image.pixelColor(8, 6), bottomRight = p.image.pixelColor(56, 40);
  // The loose thresholds leave room for the JPEG cases, whose colours shift a little.
  EXPECT_GT(topLeft.blue(), 200);
  EXPECT_LT(topLeft.red(), 60);
  EXPECT_GT(bottomRight.red(), 200);
  EXPECT_LT(bottomRight.blue(), 60);
}

QString saveTiff(const TempFolder& tmp) {
  // ARGB32 gives the 32 bits per pixel that the conversion below is told to expect.
  const QImage image = samplePicture().convertToFormat(QImage::Format_ARGB32);
  // The final TRUE tells FreeImage the scanlines run top first, as Qt stores them.
  FIBITMAP* bitmap =
      FreeImage_ConvertFromRawBits(const_cast<uchar*>(image.constBits()), image.width(), image.height(),
                                   static_cast<int>(image.bytesPerLine()), 32, FI_RGBA_RED_MASK,
                                   FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, TRUE);
  const QString path = tmp.file("sample.tif");
  FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), 0);
  FreeImage_Unload(bitmap);
  return path;
}

QByteArray jpegBytes() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Quality 95 keeps the JPEG loss small enough for expectSample's thresholds.
  samplePicture().save(&buffer, "JPEG", 95);
  return bytes;
}

QString writePdf(const TempFolder& tmp, const QString& name, const QSizeF& pageMm) {
  const QString path = tmp.file(name);
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(pageMm, QPageSize::Millimeter));
  // With no margins, the fill covers the whole page.
  writer.setPageMargins({});
  QPainter painter(&writer);
  painter.fillRect(QRect(QPoint(), QSize(writer.width(), writer.height())), Qt::red);
  // The second page is blue, so a red middle can only come from the first page.
  writer.newPage();
  painter.fillRect(QRect(QPoint(), QSize(writer.width(), writer.height())), Qt::blue);
  return path;
}

} // namespace

TEST(PicturesTest, FormatsOfTheLibraryLoadTheRightWayUp) {
  TempFolder tmp;
  const QString png = tmp.file("sample.png"), bmp = tmp.file("sample.bmp");
  ASSERT_TRUE(samplePicture().save(png) && samplePicture().save(bmp));
  // The last file holds JPEG bytes under a .png name, so it loads only if the format is taken from
  // the content.
  for (const QString& path : {png, bmp, saveTiff(tmp), tmp.write("photo.jpg", jpegBytes()),
                              tmp.write("photo-named-png.png", jpegBytes())}) {
    SCOPED_TRACE(path.toStdString());
    expectSample(loadPicture(path));
  }
}

TEST(PicturesTest, FirstPageOfAPdf) {
  TempFolder tmp;
  const auto p = loadPicture(writePdf(tmp, "flyer.pdf", QSizeF(105, 148)));
  ASSERT_EQ(p.status, PictureStatus::Loaded);
  // Each side is the page size in inches times PdfPictureDpi, within 2 pixels; 105 mm is 105 /
  // 25.4 inches.
  EXPECT_NEAR(p.image.width(), 105 / 25.4 * platform::PdfPictureDpi, 2);
  EXPECT_NEAR(p.image.height(), 148 / 25.4 * platform::PdfPictureDpi, 2);
  const QColor middle = p.image.pixelColor(p.image.width() / 2, p.image.height() / 2);
  EXPECT_GT(middle.red(), 200);
  EXPECT_LT(middle.blue(), 60);
}

TEST(PicturesTest, HugePicturesAreRefusedFromTheirHeader) {
  TempFolder tmp;
  EXPECT_EQ(loadPicture(tmp.write("huge.bmp", hugeBmpHeader())).status, PictureStatus::TooLarge);

  // A real JPEG whose frame header is made to announce 20000 x 20000.
  QByteArray jpeg = jpegBytes();
  // The SOF0 marker is followed by a 2-byte length, a precision byte, then the height at +5 and
  // the width at +7, each big-endian. 20000 is 0x4E20, written as 0x4E then 0x20.
  const qsizetype sof = jpeg.indexOf("\xFF\xC0");
  ASSERT_GT(sof, 0);
  for (int at : {5, 7}) {
    jpeg[sof + at] = char(20000 >> 8);
    jpeg[sof + at + 1] = char(20000 & 0xFF);
  }
  EXPECT_EQ(loadPicture(tmp.write("huge.jpg", jpeg)).status, PictureStatus::TooLarge);

  // A PDF page of 2 x 2 metres.
  EXPECT_EQ(loadPicture(writePdf(tmp, "poster.pdf", QSizeF(2000, 2000))).status, PictureStatus::TooLarge);
}

TEST(PicturesTest, MissingAndForeignFiles) {
  TempFolder tmp;
  EXPECT_EQ(loadPicture(tmp.file("none.png")).status, PictureStatus::Missing);
  const QByteArray jpeg = jpegBytes();
  // A text file, a JPEG cut to 20 bytes, an empty file and a bare PDF header all exist but hold no
  // picture.
  for (const QString& path :
       {tmp.write("text.png", "not a picture at all"), tmp.write("cut.jpg", jpeg.left(20)),
        tmp.write("empty.bmp", QByteArray()), tmp.write("bad.pdf", "%PDF-1.4 nothing")}) {
    SCOPED_TRACE(path.toStdString());
    const auto p = loadPicture(path);
    EXPECT_EQ(p.status, PictureStatus::Unreadable);
    EXPECT_TRUE(p.image.isNull());
  }
}
