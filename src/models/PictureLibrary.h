#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The picture library of the models: the pictures listed for picture elements, added as
// JPEG files named after their source and deleted to the trash. Nothing is written
// outside the library's folder, and a source picture is decoded under the program's
// picture limits.
namespace models {

class PresModelStore;

class PictureLibrary {
public:
  // Sources of this size or more are refused.
  static constexpr qint64 MaxSourceBytes = 1'100'000;

  explicit PictureLibrary(const PresModelStore& store);

  QString folder() const { return folder_; }
  // The pictures of the library in listing order; only `restart` ("Restart application")
  // when the folder is missing.
  QStringList names(const QString& restart) const;
  // The file name masks of the picture formats the library lists and the open dialog offers.
  static QStringList masks();

  // A library name for the source file name: its extension replaced by ".jpg" (appended
  // when it has none), characters a file name cannot hold replaced by "-".
  static QString targetName(const QString& sourceFileName);

  enum class Refusal { None, AlreadyThere, TooLarge, Unreadable };
  struct Opened {
    Refusal refusal = Refusal::Unreadable;
    QString name; // the library name it would take
    QImage image;
  };
  // The picture at `path`, checked and decoded for adding.
  Opened open(const QString& path) const;
  // Writes `image` as JPEG under the library name `name`; false when it could not.
  bool add(const QString& name, const QImage& image) const;
  // Moves picture `name` of the library to the trash; false when it is not there.
  bool remove(const QString& name) const;

private:
  QString folder_;
};

} // namespace models
