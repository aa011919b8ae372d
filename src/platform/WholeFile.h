#pragma once

#include "platform/FileFailure.h"

#include <QByteArray>

#include <optional>

class QFile;

// Reading files, with the cause of a failure for the caller's message.
namespace platform {

// Opens `file` for reading; false, with the cause in `failure` when given, when it cannot
// (a folder standing there among them).
bool openForReading(QFile& file, FileFailure* failure = nullptr);
// The whole content of the file at `path`, or nothing when it cannot be opened or read.
std::optional<QByteArray> readWholeFile(const QString& path, FileFailure* failure = nullptr);

} // namespace platform
