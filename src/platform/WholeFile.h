#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QFile;

// Reading files, with the reason of a failure for the caller's message.
namespace platform {

// Opens `file` for reading; false, with the reason in `error` when given, when it cannot.
bool openForReading(QFile& file, QString* error = nullptr);
// The whole content of the file at `path`, or nothing when it cannot be opened or read.
std::optional<QByteArray> readWholeFile(const QString& path, QString* error = nullptr);

} // namespace platform
