// The helper's PDF renderer. Qt PDF keeps about 1.3 KB for each file it fails to load (its
// document's close() skips the clean-up when no document was loaded): here it dies with the
// process.
#include "platform/PictureHelperDecoders.h"

#include <QImage>
#include <QPdfDocument>

#include <cmath>

namespace platform::picturehelper {

int renderPdf(const char* input, const char* output) {
  QPdfDocument document;
  if (document.load(QString::fromLocal8Bit(input)) != QPdfDocument::Error::None || document.pageCount() < 1)
    return Unreadable;
  const QSize pixels = (document.pagePointSize(0) * PdfDpi / 72.0).toSize();
  if (pixels.isEmpty()) return Unreadable;
  if (std::int64_t(pixels.width()) * pixels.height() > MaxPixels) return TooLarge;
  const QImage image = document.render(0, pixels).convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) return Unreadable;
  Header header;
  header.width = static_cast<std::uint32_t>(image.width());
  header.height = static_cast<std::uint32_t>(image.height());
  header.dotsPerMeterX = header.dotsPerMeterY = static_cast<std::uint32_t>(std::lround(PdfDpi / 0.0254));
  return writePicture(output, header,
                      [&](std::uint32_t y) { return image.constScanLine(static_cast<int>(y)); });
}

} // namespace platform::picturehelper
