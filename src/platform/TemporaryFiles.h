#pragma once

#include "platform/FileFailure.h"

#include <QString>

class QFile;

// Files written under a temporary name beside their place, flushed, then renamed into it,
// for writers that cannot go through replaceFile (archives, many files placed at once).
namespace platform {

// Whether `fileName` is a temporary that a whole-file write or an archive writer leaves
// while it works: its name, which has an extension, followed by "." and six letters or
// digits, once or more ("Loto.dat.rrncvd", "Loto_Sauvegarde_….zip.Ab12cd.x9Yz0Q"). A write
// killed on its way leaves one; none is ever a file of the program's own.
bool isTemporaryName(const QString& fileName);

// Creates and opens for writing a new temporary beside `path`, named as isTemporaryName
// tells.
bool createTemporaryBeside(const QString& path, QFile& file, FileFailure* failure = nullptr);

// Writes what `file` still buffers and has the system put it on the disk.
bool flushToDisk(QFile& file, FileFailure* failure = nullptr);

// Renames `from` over `to` in one step, replacing any file there, then flushes the folder
// so that the rename itself survives a power cut.
bool renameOver(const QString& from, const QString& to, FileFailure* failure = nullptr);

} // namespace platform
