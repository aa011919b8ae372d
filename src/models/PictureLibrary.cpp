/*
 * Manages the picture folder of the presentation store. names lists the files whose names match
 * any of the picture masks. open is the check before add: it builds the library name, then refuses
 * a name already taken in any case, a source too large or one that cannot be decoded. It returns
 * the decoded image with the name to pass to add, which writes a JPEG at quality 90. remove looks
 * the name up in any letter case and sends the file to the recycle bin.
 */
#include "models/PictureLibrary.h"

#include "models/PresModelStore.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/Pictures.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace models {

PictureLibrary::PictureLibrary(const PresModelStore& store) : folder_(store.pictureFolder()) {}

QStringList PictureLibrary::masks() {
  return {QStringLiteral("*.jpg"),  QStringLiteral("*.jpeg"), QStringLiteral("*.jpe"),
          QStringLiteral("*.jfif"), QStringLiteral("*.bmp"),  QStringLiteral("*.png"),
          QStringLiteral("*.gif"),  QStringLiteral("*.tif"),  QStringLiteral("*.tiff"),
          QStringLiteral("*.tga"),  QStringLiteral("*.pcx"),  QStringLiteral("*.psd")};
}

QStringList PictureLibrary::names(const QString& restart) const {
  // A missing folder gives one entry, the restart text, not an empty list.
  if (!platform::folderExists(folder_)) return {restart};
  QList<QRegularExpression> patterns;
  // Masks become expressions that ignore case, so "PHOTO.JPG" matches "*.jpg".
  for (const QString& mask : masks())
    patterns.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(mask),
                                       QRegularExpression::CaseInsensitiveOption));
  QStringList names;
  for (const QString& file : platform::listFiles(folder_, QString()))
    for (const QRegularExpression& pattern : patterns)
      if (pattern.match(file).hasMatch()) {
        names.append(file);
        // Stops at the first matching mask so that each file is listed once.
        break;
      }
  return names;
}

QString PictureLibrary::targetName(const QString& sourceFileName) {
  // The last dot ends the stem: "a.b.png" becomes "a.b.jpg", and "scan" becomes "scan.jpg".
  const qsizetype dot = sourceFileName.lastIndexOf(u'.');
  const QString stem = dot < 0 ? sourceFileName : sourceFileName.left(dot);
  return platform::TraiteNomFic(stem) + QStringLiteral(".jpg");
}

PictureLibrary::Opened PictureLibrary::open(const QString& path) const {
  const QFileInfo source(path);
  Opened opened;
  opened.name = targetName(source.fileName());
  // A name that is not plain returns with the default refusal, Unreadable.
  if (!isPlainName(opened.name)) return opened;
  if (!findFileNoCase(folder_, opened.name).isEmpty()) {
    opened.refusal = Refusal::AlreadyThere;
    return opened;
  }
  // Checked before decoding: 1,100,000 bytes is refused and 1,099,999 goes on.
  if (source.size() >= MaxSourceBytes) {
    opened.refusal = Refusal::TooLarge;
    return opened;
  }
  platform::Picture picture = platform::loadPicture(path);
  if (picture.status != platform::PictureStatus::Loaded) {
    opened.refusal =
        picture.status == platform::PictureStatus::TooLarge ? Refusal::TooLarge : Refusal::Unreadable;
    return opened;
  }
  opened.refusal = Refusal::None;
  opened.image = std::move(picture.image);
  return opened;
}

bool PictureLibrary::add(const QString& name, const QImage& image) const {
  // The folder is not created here; a missing one makes add fail.
  if (!isPlainName(name) || image.isNull() || !platform::folderExists(folder_)) return false;
  return platform::replaceFile(folder_ + name,
                               [&image](QIODevice& device) { return image.save(&device, "JPG", 90); });
}

bool PictureLibrary::remove(const QString& name) const {
  if (!isPlainName(name)) return false;
  // Found in any letter case, so "Photo.JPG" removes "photo.jpg".
  const QString path = findFileNoCase(folder_, name);
  return !path.isEmpty() && platform::DeleteFileToRecycleBin(path);
}

} // namespace models
