#pragma once

#include <QString>
#include <QStringList>

// Zip archives of a whole folder, on libzip: written with relative names, read back only
// into the folder they name.
namespace platform::zip {

// Writes an archive of every regular file below `root` (hidden ones included, links
// left out), named by their paths relative to `root` with "/" separators and deflated
// at the fastest level. ASCII names are stored plain, any other name in UTF-8 with the
// flag that says so. The file at `archivePath` is left out even when it lies below
// `root`, and is replaced only once the new archive is whole. False, with the reason in
// `error`, on any failure.
bool writeFolderArchive(const QString& archivePath, const QString& root, QString* error = nullptr);

struct ExtractOutcome {
  enum Status { Done, Unreadable, Unsafe, Failed };
  Status status = Failed;
  QStringList unsafeEntries; // names that would leave `root`, links, or go through one
  QString error;             // the reason of Unreadable and Failed
  int written = 0;           // files written before a failure
};

// Extracts every entry into `root`, creating missing folders and replacing existing
// files. Nothing is written when one entry is unsafe: an absolute name, a ".." step, a
// link or other special file, or a path that meets an existing link below `root`. Each
// file is written whole under a temporary name and then renamed into place.
ExtractOutcome extractArchive(const QString& archivePath, const QString& root);

} // namespace platform::zip
