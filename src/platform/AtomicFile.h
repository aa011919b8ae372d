#pragma once

#include "platform/FileFailure.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

namespace platform {

// Replaces the file at `path` as a whole: the new content goes to a temporary file in
// the same folder, is flushed to disk, then renamed over the old file. On any failure
// (including `writeContent` answering false) the old file stays as it was, no temporary
// file is left, and what went wrong goes to `failure` when given. After the rename the
// folder is flushed too, so the new name survives a power cut. A temporary that a killed
// replacement of the same file left behind (see isWriteTemporary) is removed by the next
// replacement, and a journal of a change cut short is played back first.
bool replaceFile(const QString& path, QByteArrayView content, FileFailure* failure = nullptr);
// The content is whatever `writeContent` writes to the device, kept in memory until it
// is whole.
bool replaceFile(const QString& path, const std::function<bool(QIODevice&)>& writeContent,
                 FileFailure* failure = nullptr);

// Why a whole new content of `size` bytes cannot replace the file at `path`, found by trying:
// its folder made where missing, a temporary written and flushed beside it, then removed. For a
// writer whose own failure keeps no cause (the settings store); a write that succeeds here
// leaves the writer's own words as the cause.
FileFailure writeFailureAt(const QString& path, qint64 size, const QString& writersWords);

} // namespace platform
