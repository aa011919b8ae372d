#pragma once

#include "platform/FileFailure.h"

#include <QString>
#include <QStringList>

#include <optional>

class DataPaths;

// The poster files of the posters folder: one file per poster, named after it with
// ".dat", holding one `TAffiche` record.
namespace printing::affiche {

enum class FileResult { Done, Missing, Failed };

class AfficheStore {
public:
  explicit AfficheStore(const DataPaths& paths);

  QString folder() const { return folder_; }
  // The file name of a typed name: trimmed, made fit for a file name, then ".dat".
  static QString fileName(const QString& typed);
  // The files of the folder whose extension is exactly ".dat" (not ".DAT"), sorted;
  // nullopt when the folder does not exist.
  std::optional<QStringList> list() const;
  bool exists(const QString& fileName) const;
  // A poster, or anything else, holds the name already in the same or other capitals,
  // which an organiser cannot tell apart.
  bool nameInUse(const QString& fileName) const;

  // A new poster file holding `ValSl`; Missing when the folder is not there. An
  // existing file is never replaced (Missing is not answered then: Failed).
  FileResult create(const QString& fileName, const QStringList& ValSl, platform::FileFailure* failure) const;
  // The values of a poster; nullopt when its file is missing or holds no record.
  std::optional<QStringList> read(const QString& fileName) const;
  // Replaces the values of an existing poster; Missing when its file is not there.
  FileResult write(const QString& fileName, const QStringList& ValSl, platform::FileFailure* failure) const;

private:
  QString path(const QString& fileName) const { return folder_ + fileName; }
  QString folder_;
};

} // namespace printing::affiche
