#pragma once

#include "platform/FileFailure.h"

#include <QString>
#include <QStringList>

// Zip archives of a whole folder, on libzip: written with relative names, read back only
// into the folder they name.
namespace platform::zip {

// The largest file a restore writes: far more than any file of the program.
constexpr qint64 MaxEntryBytes = 256ll << 20;

// Writes an archive of every regular file below `root` (hidden ones included, links and
// the program's work files left out, see workFileOf), named by their paths relative to `root`
// with "/" separators and deflated at the fastest level. ASCII names are stored plain, any
// other name in UTF-8 with the flag that says so. The archive is written under a
// temporary name beside `archivePath`, flushed to disk, then renamed over it; on any
// failure nothing is left but what stood there before, and the cause goes to `failure`.
bool writeFolderArchive(const QString& archivePath, const QString& root, FileFailure* failure = nullptr);

// Removes from `folder` what killed or failed writings of archives whose names begin with
// `namePrefix` left behind.
void removeUnfinishedArchives(const QString& folder, const QString& namePrefix);

struct ExtractOutcome {
  enum Status {
    Done,
    Damaged,   // not a zip archive, or an entry that does not read back as its header says
    Unsafe,    // an absolute name, a ".." step, a link or other special file, a way through a link
    Duplicate, // two entries for one path, or a file where another entry wants a folder
    TooLarge,  // an entry larger than MaxEntryBytes
    NoRoom,    // more than the disk's free space
    Failed,    // a file of the folder could not be written: nothing changed
    Stopped,   // a file could not be put in place: those before it were
  };
  Status status = Failed;
  QStringList entries;    // the entries at fault
  FileFailure failure;    // the cause of Failed and Stopped
  qint64 bytesNeeded = 0; // NoRoom: what the entries take
  qint64 bytesFree = 0;   // NoRoom: what the disk has
  int placed = 0;         // files put in place
  int toPlace = 0;        // files that differed from the folder's
};

// Restores every entry into `root`. Every entry is checked first (names, sizes, content
// and its checksum) and written to a temporary file beside its place, so that a damaged,
// unsafe or oversized archive, or a failure to write, changes nothing; then the files
// that differ are renamed into place in one quick pass, whose list reaches the disk first
// (RenamePass.h). A journal of a file the archive holds is settled before anything is
// written, and entries that are work files of the program (journals, temporaries) are
// left out. Files of `root` the archive does
// not hold, and files whose bytes the archive holds unchanged, are not touched. Memory
// stays bounded whatever the archive holds.
ExtractOutcome extractArchive(const QString& archivePath, const QString& root);

} // namespace platform::zip
