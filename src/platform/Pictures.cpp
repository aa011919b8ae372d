#include "platform/Pictures.h"

#include <QFile>
#include <QImageReader>
#include <QPdfDocument>

#include <FreeImage.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>

namespace platform {

namespace {

bool tooLarge(qint64 width, qint64 height) { return width * height > MaxPicturePixels; }

Picture loaded(QImage image) {
  if (image.isNull()) return {PictureStatus::Unreadable, {}};
  return {PictureStatus::Loaded, std::move(image)};
}

// libjpeg reports a fatal error by calling error_exit: jump back instead of ending the program.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

void jpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->back, 1); }

Picture loadJpeg(const QByteArray& bytes) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegFail;
  error.manager.output_message = [](j_common_ptr) {};
  // Everything a jump back may skip is made before it: a jump runs no destructor.
  QImage image;
  std::vector<JSAMPLE> row;
  volatile PictureStatus status = PictureStatus::Unreadable;
  if (setjmp(error.back) == 0) {
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (tooLarge(info.image_width, info.image_height)) {
      status = PictureStatus::TooLarge;
    } else {
      const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
      info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
      jpeg_start_decompress(&info);
      image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                     cmyk ? QImage::Format_RGB32 : QImage::Format_RGB888);
      row.resize(static_cast<std::size_t>(info.output_width) * 4);
      while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW target = cmyk ? row.data() : image.scanLine(y);
        jpeg_read_scanlines(&info, &target, 1);
        if (!cmyk) continue;
        // Photoshop writes CMYK JPEGs inverted; that is what every other reader assumes too.
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (JDIMENSION x = 0; x < info.output_width; ++x) {
          const int c = row[4 * x], m = row[4 * x + 1], ye = row[4 * x + 2], k = row[4 * x + 3];
          out[x] = qRgb(c * k / 255, m * k / 255, ye * k / 255);
        }
      }
      jpeg_finish_decompress(&info);
      status = PictureStatus::Loaded;
    }
  } else {
    image = QImage();
  }
  jpeg_destroy_decompress(&info);
  const PictureStatus result = status;
  return result == PictureStatus::Loaded ? loaded(image) : Picture{result, {}};
}

Picture loadPdf(const QString& path) {
  QPdfDocument document;
  if (document.load(path) != QPdfDocument::Error::None || document.pageCount() < 1)
    return {PictureStatus::Unreadable, {}};
  const QSizeF points = document.pagePointSize(0);
  const QSize pixels = (points * PdfPictureDpi / 72.0).toSize();
  if (pixels.isEmpty()) return {PictureStatus::Unreadable, {}};
  if (tooLarge(pixels.width(), pixels.height())) return {PictureStatus::TooLarge, {}};
  QImage image = document.render(0, pixels);
  image.setDotsPerMeterX(qRound(PdfPictureDpi / 0.0254));
  image.setDotsPerMeterY(qRound(PdfPictureDpi / 0.0254));
  return loaded(std::move(image));
}

Picture loadWithFreeImage(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
  if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(name.constData());
  if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) return {PictureStatus::Unreadable, {}};

  FIBITMAP* header = FreeImage_Load(format, name.constData(), FIF_LOAD_NOPIXELS);
  if (!header) return {PictureStatus::Unreadable, {}};
  const bool huge = tooLarge(FreeImage_GetWidth(header), FreeImage_GetHeight(header));
  FIBITMAP* bitmap = FreeImage_HasPixels(header) ? header : nullptr;
  if (!bitmap) FreeImage_Unload(header);
  if (huge) {
    if (bitmap) FreeImage_Unload(bitmap);
    return {PictureStatus::TooLarge, {}};
  }
  if (!bitmap) bitmap = FreeImage_Load(format, name.constData(), 0);
  if (!bitmap) return {PictureStatus::Unreadable, {}};

  FIBITMAP* rgba = FreeImage_ConvertTo32Bits(bitmap);
  FreeImage_Unload(bitmap);
  if (!rgba) return {PictureStatus::Unreadable, {}};
  const int width = static_cast<int>(FreeImage_GetWidth(rgba));
  const int height = static_cast<int>(FreeImage_GetHeight(rgba));
  QImage image(width, height, QImage::Format_ARGB32);
  if (!image.isNull())
    FreeImage_ConvertToRawBits(image.bits(), rgba, static_cast<int>(image.bytesPerLine()), 32,
                               FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, TRUE);
  const unsigned dpmX = FreeImage_GetDotsPerMeterX(rgba), dpmY = FreeImage_GetDotsPerMeterY(rgba);
  if (dpmX && dpmY) {
    image.setDotsPerMeterX(static_cast<int>(dpmX));
    image.setDotsPerMeterY(static_cast<int>(dpmY));
  }
  FreeImage_Unload(rgba);
  return loaded(std::move(image));
}

} // namespace

Picture loadPicture(const QString& path) {
  QFile file(path);
  if (!file.exists()) return {PictureStatus::Missing, {}};
  if (!file.open(QIODevice::ReadOnly)) return {PictureStatus::Unreadable, {}};
  const QByteArray head = file.peek(8);
  if (head.startsWith("\xFF\xD8\xFF")) return loadJpeg(file.readAll());
  file.close();
  if (head.startsWith("%PDF")) return loadPdf(path);
  // Qt reads most headers without decoding: a second guard for formats whose FreeImage
  // plugin cannot stop at the header.
  const QSize size = QImageReader(path).size();
  if (size.isValid() && tooLarge(size.width(), size.height())) return {PictureStatus::TooLarge, {}};
  return loadWithFreeImage(path);
}

} // namespace platform
