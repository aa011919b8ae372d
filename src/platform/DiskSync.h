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

// Tests follow the order of the flushes: `observer` hears the path of each file and folder
// about to be flushed; an empty function stops it.
void observeFlushes(std::function<void(const QString& path)> observer);

} // namespace platform
