#pragma once

#include <QString>

// The program's own work files beside the data, what a write killed half-way leaves of
// them, and their clearing at start-up. Every temporary, journal, rename list and lock
// carries one marker in its name, ".pellandra~", that no user file has: the start-up
// removes exactly the temporaries so named, backups leave every such file out and
// restores never put one in place.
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
// Whether `fileName` carries the marker anywhere: such a file is never archived, nor
// restored.
bool carriesWorkMarker(const QString& fileName);

// Below `root`, subfolders included: finishes the rename pass of a restore that was cut
// short, removes the temporaries of whole-file writes that were killed, and plays back the
// journals of record changes cut short (saying so once for each file put back). Called at
// start, once the data root's lock is held, before anything reads the data.
void finishInterruptedWrites(const QString& root);

} // namespace platform
