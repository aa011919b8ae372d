#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The program's own work files beside the data, what a write killed half-way leaves of
// them, and their clearing at start-up. Every temporary, journal, rename list and lock
// carries one marker in its name, ".pellandra~"; a file is ours by that marker and its
// content (see workFileOf): the start-up removes or plays back exactly those, backups
// leave out exactly those and restores never put one in place. Any other file stays.
namespace platform {

// The marker itself.
QString workMarker();

// The temporary name of a new content of `path`: its name, the marker and six letters
// or digits ("Loto.dat.pellandra~rrncvd").
QString temporaryNameOf(const QString& path);
// Whether `fileName` is the temporary of a whole-file write, or of an archive writer, whose
// library adds a suffix of its own ("Loto_Sauvegarde_….zip.pellandra~Ab12cd.x9Yz0Q").
bool isWriteTemporary(const QString& fileName);
// Whether `fileName` is the temporary of a whole-file write of `target`'s name.
bool isWriteTemporaryOf(const QString& fileName, const QString& targetName);

// What a file below the data root is to the program. `relativePath` is its path below the
// root, "/" separated; `head(n)` gives its first n bytes, read only for a journal's name.
enum class WorkFile {
  None,      // a user's file, whatever its name looks like
  Journal,   // a journal with our header (or cut before its header was whole)
  Temporary, // a temporary of our exact pattern
  Root,      // the root's lock or rename list
};
WorkFile workFileOf(const QString& relativePath, const std::function<QByteArray(qint64 length)>& head);
// The same for a file on the disk.
WorkFile workFileAt(const QString& root, const QString& path);

// Below `root`, subfolders included: finishes the rename pass of a restore that was cut
// short, removes the temporaries of whole-file writes that were killed, and plays back the
// journals of record changes cut short (saying so once for each file put back); every
// other file stays as it is. Then the temporaries noted in its list of those outside it go.
// Called at start, once the data root's lock is held, before anything reads the data.
void finishInterruptedWrites(const QString& root);

// A write outside the data root (a PDF, a backup's archive) killed half-way would leave its
// temporary beside the user's file, where no start looks. From this call on, each temporary
// made outside `root` is first noted in the root's list (outsideListPath), which the next
// start clears; an empty `root` notes none.
void noteTemporariesOutside(const QString& root);
// Notes `temporary` when it lies outside the root given above; called before it is created.
void noteTemporary(const QString& temporary);
// The list below `root` ("<root>/.pellandra~outside").
QString outsideListPath(const QString& root);

} // namespace platform
