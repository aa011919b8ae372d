#pragma once

#include "platform/FileFailure.h"

#include <QString>

#include <functional>

class QFileDevice;

// Putting what was written on the disk itself, not only in the system's cache, so that
// it survives a power cut.
namespace platform {

// Flushes the file's buffer and its written bytes to the disk; false, with errno set and
// `failure` filled, when the system refuses.
bool flushToDisk(QFileDevice& file, FileFailure* failure = nullptr);
// Makes the names just created, renamed or removed in `folder` durable. Where the system
// has no such call it does nothing.
void flushFolder(const QString& folder);

// Tests stand between the program and the system's flush to the disk (fsync, _commit):
// `sync` is called in its place with the descriptor and the path of each file and folder
// flushed, and answers as the system would; an empty function gives the system's call back.
void interceptSyncs(std::function<int(int descriptor, const QString& path)> sync);

} // namespace platform
