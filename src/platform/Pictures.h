#pragma once

#include "platform/PictureHelper.h"

#include <QImage>
#include <QString>

// Pictures placed on printed pages, from files that may come from anywhere and be damaged
// in any way: none may crash, hang or exhaust the program. JPEG goes through libjpeg, the
// formats Qt reads itself through its readers under an allocation limit, and the first page
// of a PDF (through Qt PDF) and every other format of the picture library (TIFF, TGA,
// PSD...) through FreeImage in the helper process, whose crash or time-out is a refusal. A
// picture's size is read from its header first, so a huge picture is refused before any
// memory is spent on its pixels.
namespace platform {

constexpr qint64 MaxPicturePixels = picturehelper::MaxPixels;
constexpr int PdfPictureDpi = picturehelper::PdfDpi;

// A picture file larger than this is refused before a byte of it is read or mapped; the
// largest picture, stored as a JPEG of high quality, stays well below it.
constexpr qint64 MaxPictureFileBytes = 64ll << 20;

enum class PictureStatus { Loaded, Missing, Unreadable, TooLarge };

struct Picture {
  PictureStatus status = PictureStatus::Missing;
  QImage image; // null unless Loaded
};

// TooLarge for a file of more than `maxFileBytes`, or a picture of more than
// MaxPicturePixels.
Picture loadPicture(const QString& path, qint64 maxFileBytes = MaxPictureFileBytes);

// The helper program, "pellandra-picture" beside the application unless set, and the
// processor time it is given. Tests set both: they are not beside it, and their damaged
// files need not wait for the time the largest picture may take.
struct PictureHelperSettings {
  QString path;
  int cpuSeconds = picturehelper::CpuSeconds;
};
PictureHelperSettings pictureHelper();
void setPictureHelper(const PictureHelperSettings& settings);

} // namespace platform
