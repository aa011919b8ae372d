/*
 * Keeps each poster as its own file in the posters folder, holding one record in the TAffiche
 * layout. Values go through toRecord on the way in and fromRecord on the way out. The record is
 * always the first one, at index 0.
 */
#include "printing/AfficheStore.h"

#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "printing/AfficheValues.h"
#include "shell/DataPaths.h"

namespace printing::affiche {

AfficheStore::AfficheStore(const DataPaths& paths) : folder_(paths.fullPath(paths.STR_CHEM_AFFCH_BDD_SL)) {}

QString AfficheStore::fileName(const QString& typed) {
  // Surrounding spaces are trimmed before the name is made fit for a file name, so they never
  // reach the file's name.
  return platform::TraiteNomFic(typed.trimmed()) + QStringLiteral(".dat");
}

std::optional<QStringList> AfficheStore::list() const {
  if (!platform::folderExists(folder_)) return std::nullopt;
  return platform::listFiles(folder_, QStringLiteral(".dat"));
}

bool AfficheStore::exists(const QString& fileName) const { return platform::fileExists(path(fileName)); }

bool AfficheStore::nameInUse(const QString& fileName) const { return platform::nameTaken(folder_, fileName); }

FileResult AfficheStore::create(const QString& fileName, const QStringList& ValSl,
                                platform::FileFailure* failure) const {
  if (!platform::folderExists(folder_)) return FileResult::Missing;
  // Create never overwrites: an existing file answers Failed, not Missing.
  if (exists(fileName)) return FileResult::Failed;
  const platform::RecordFile file(path(fileName), TAfficheLayout());
  return file.create({toRecord(ValSl)}, failure) ? FileResult::Done : FileResult::Failed;
}

std::optional<QStringList> AfficheStore::read(const QString& fileName) const {
  if (!exists(fileName)) return std::nullopt;
  const std::optional<platform::Record> record =
      platform::RecordFile(path(fileName), TAfficheLayout()).read(0);
  if (!record) return std::nullopt;
  return fromRecord(*record);
}

FileResult AfficheStore::write(const QString& fileName, const QStringList& ValSl,
                               platform::FileFailure* failure) const {
  // Checking for the file first keeps write from creating a poster that was never created.
  if (!exists(fileName)) return FileResult::Missing;
  const platform::RecordFile file(path(fileName), TAfficheLayout());
  return file.write(0, toRecord(ValSl), failure) ? FileResult::Done : FileResult::Failed;
}

} // namespace printing::affiche
