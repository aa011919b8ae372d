#pragma once

#include <QImage>
#include <QString>

// Pictures placed on printed pages: JPEG through libjpeg, the first page of a PDF through
// Qt PDF, every other format of the picture library (TIFF, PNG, BMP...) through FreeImage.
// A picture's size is read from its header first, so a huge picture is refused before any
// memory is spent on its pixels.
namespace platform {

// The largest picture decoded: 100 million pixels (about 400 MB in memory).
constexpr qint64 MaxPicturePixels = 100'000'000;
// A PDF page is drawn at this resolution.
constexpr int PdfPictureDpi = 200;

enum class PictureStatus { Loaded, Missing, Unreadable, TooLarge };

struct Picture {
  PictureStatus status = PictureStatus::Missing;
  QImage image; // null unless Loaded
};

Picture loadPicture(const QString& path);

} // namespace platform
