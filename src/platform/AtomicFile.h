#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

namespace platform {

// Replaces the file at `path` as a whole: the new content goes to a temporary file in
// the same folder, is flushed to disk, then renamed over the old file. On any failure
// (including `writeContent` answering false) the old file stays as it was, no temporary
// file is left, and the reason goes to `error` when given.
bool replaceFile(const QString& path, const std::function<bool(QIODevice&)>& writeContent,
                 QString* error = nullptr);
bool replaceFile(const QString& path, QByteArrayView content, QString* error = nullptr);

} // namespace platform
