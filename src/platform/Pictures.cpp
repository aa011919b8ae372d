#include "platform/Pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryFile>

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>

namespace platform {

namespace {

PictureHelperSettings& helperSettings() {
  static PictureHelperSettings settings;
  return settings;
}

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

// Each scan of a progressive JPEG passes over the whole picture again: a small file with
// thousands of scans would take minutes. Real files have about ten.
constexpr int MaxJpegScans = 500;

void jpegLimitScans(j_common_ptr info) {
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxJpegScans) jpegFail(info);
}

Picture loadJpeg(QByteArrayView bytes) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegFail;
  error.manager.output_message = [](j_common_ptr) {};
  jpeg_progress_mgr progress{};
  progress.progress_monitor = jpegLimitScans;
  // Everything a jump back may skip is made before it: a jump runs no destructor.
  QImage image;
  std::vector<JSAMPLE> row;
  volatile PictureStatus status = PictureStatus::Unreadable;
  if (setjmp(error.back) == 0) {
    jpeg_create_decompress(&info);
    info.progress = &progress;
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

// Qt's own readers, for the formats they read; the allocation limit stops a reader whose
// header gives no size, or a false one, before it takes more than the largest picture.
// XPM goes to the helper: Qt takes colours it cannot read for black.
const QList<QByteArray> qtFormats = {"png", "bmp", "gif", "ico", "pbm", "pgm", "ppm", "xbm"};
constexpr int QtAllocationLimitMb = int(MaxPicturePixels * 4 / (1024 * 1024)) + 1;

// Qt's XBM reader takes a file cut short for whole, its missing bytes blank: count them.
bool xbmComplete(const QString& path, QSize size) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray text = file.readAll();
  const qsizetype data = text.indexOf('{');
  const qint64 needed = qint64(size.width() + 7) / 8 * size.height();
  return data >= 0 && QByteArrayView(text).sliced(data).count("0x") >= needed;
}

Picture loadWithQt(const QString& path, QImageReader& reader, const QByteArray& format) {
  reader.setAllocationLimit(QtAllocationLimitMb);
  const QSize size = reader.size();
  if (size.isValid() && tooLarge(size.width(), size.height())) return {PictureStatus::TooLarge, {}};
  QImage image;
  if (!reader.read(&image)) return {PictureStatus::Unreadable, {}};
  if (tooLarge(image.width(), image.height())) return {PictureStatus::TooLarge, {}};
  if (format == "xbm" && !xbmComplete(path, image.size())) return {PictureStatus::Unreadable, {}};
  return loaded(std::move(image));
}

// The helper's output, checked against its header before a pixel is read.
Picture readDecoded(QFile& file) {
  picturehelper::Header header;
  if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header)
    return {PictureStatus::Unreadable, {}};
  const qint64 width = header.width, height = header.height;
  if (width == 0 || height == 0 || tooLarge(width, height) ||
      file.size() != qint64(sizeof header) + width * height * 4)
    return {PictureStatus::Unreadable, {}};
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
  if (image.isNull()) return {PictureStatus::Unreadable, {}};
  for (int y = 0; y < image.height(); ++y)
    if (file.read(reinterpret_cast<char*>(image.scanLine(y)), width * 4) != width * 4)
      return {PictureStatus::Unreadable, {}};
  if (header.dotsPerMeterX && header.dotsPerMeterY) {
    image.setDotsPerMeterX(static_cast<int>(header.dotsPerMeterX));
    image.setDotsPerMeterY(static_cast<int>(header.dotsPerMeterY));
  }
  return loaded(std::move(image));
}

Picture loadInHelper(const QString& path) {
  QTemporaryFile output;
  if (!output.open()) return {PictureStatus::Unreadable, {}};
  QProcess helper;
  // Nothing of ours reaches it, and its messages are of no use to the user.
  helper.setProcessEnvironment(QProcessEnvironment());
  helper.setStandardInputFile(QProcess::nullDevice());
  helper.setStandardOutputFile(QProcess::nullDevice());
  helper.setStandardErrorFile(QProcess::nullDevice());
  const PictureHelperSettings settings = pictureHelper();
  helper.start(settings.path, {path, output.fileName(), QString::number(settings.cpuSeconds)});
  // Its processor limit ends a loop; this ends a wait (a helper that sleeps uses no processor).
  if (!helper.waitForFinished(settings.cpuSeconds * 2000)) {
    helper.kill();
    helper.waitForFinished();
    return {PictureStatus::Unreadable, {}};
  }
  if (helper.exitStatus() != QProcess::NormalExit) return {PictureStatus::Unreadable, {}};
  switch (helper.exitCode()) {
  case picturehelper::Decoded: return readDecoded(output);
  case picturehelper::TooLarge: return {PictureStatus::TooLarge, {}};
  default: return {PictureStatus::Unreadable, {}};
  }
}

} // namespace

PictureHelperSettings pictureHelper() {
  PictureHelperSettings settings = helperSettings();
  if (settings.path.isEmpty())
    settings.path = QCoreApplication::applicationDirPath() + QStringLiteral("/pellandra-picture");
  return settings;
}

void setPictureHelper(const PictureHelperSettings& settings) { helperSettings() = settings; }

Picture loadPicture(const QString& path, qint64 maxFileBytes) {
  const QFileInfo info(path);
  if (!info.exists()) return {PictureStatus::Missing, {}};
  // A folder, a pipe or a device is no picture, and reading one may never end.
  if (!info.isFile()) return {PictureStatus::Unreadable, {}};
  if (info.size() > maxFileBytes) return {PictureStatus::TooLarge, {}};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {PictureStatus::Unreadable, {}};
  const QByteArray head = file.peek(8);
  if (head.startsWith("\xFF\xD8\xFF")) {
    // Mapped, not read: a huge file costs address space only.
    const uchar* bytes = file.map(0, file.size());
    return bytes ? loadJpeg(QByteArrayView(bytes, file.size())) : Picture{PictureStatus::Unreadable, {}};
  }
  file.close();
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  const QByteArray format = reader.format();
  if (qtFormats.contains(format)) return loadWithQt(path, reader, format);
  // What the helper would take for XBM, Qt's reader has just refused; the helper's reader
  // adds nothing to it, and loops on what Qt refuses.
  if (head.startsWith("#define") || info.suffix().compare(QLatin1String("xbm"), Qt::CaseInsensitive) == 0)
    return {PictureStatus::Unreadable, {}};
  return loadInHelper(path);
}

} // namespace platform
