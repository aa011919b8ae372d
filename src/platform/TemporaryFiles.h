#pragma once

#include "platform/DiskSync.h"
#include "platform/FileFailure.h"

#include <QString>

class QFile;

// Files written under a temporary name beside their place, flushed, then renamed into it,
// for writers that cannot go through replaceFile (archives, many files placed at once).
namespace platform {

// Creates and opens for writing a new temporary beside `path`, named as isWriteTemporary
// tells.
bool createTemporaryBeside(const QString& path, QFile& file, FileFailure* failure = nullptr);

// Renames `from` over `to` in one step, replacing any file there, then flushes the folder
// so that the rename itself survives a power cut.
bool renameOver(const QString& from, const QString& to, FileFailure* failure = nullptr);

} // namespace platform
