#pragma once

#include <QFileDevice>
#include <QString>

#include <optional>
#include <utility>

namespace platform {

// Why a file could not be read or written, as the system told it: kept so that the
// message the organiser sees can end with the cause instead of a bare "I/O error".
struct FileFailure {
  int systemError = 0; // errno of the call that failed; 0 when the system gave none
  QFileDevice::FileError fileError = QFileDevice::NoError;
  QString detail; // the system's or Qt's own words, untranslated
  // A refusal (EACCES, EPERM) by the file itself, its folder taking new files: a file
  // made immutable, say.
  bool fileRefused = false;
};

// Hands `what` to a caller who asked for it (`failure` may be null); false, so that a
// failing path reads `return failWith(failure, ...)`.
inline bool failWith(FileFailure* failure, FileFailure what) {
  if (failure) *failure = std::move(what);
  return false;
}

// What a device or file that failed tells, with errno read right after the failing call.
FileFailure failureOf(const QFileDevice& device, int systemError);
// What the system answered about the file at `path`.
FileFailure failureAt(const QString& path, int systemError, QFileDevice::FileError fileError, QString detail);

// The cause as the last line of a message, in the interface language ("Cause: the disk
// is full.").
QString causeLine(const FileFailure& failure, bool english);

// A failure a new file at `path` would meet, known before anything is written: a name
// too long for the file system (its temporary name counted), a folder standing where the
// file goes, a missing folder, a folder that cannot be written (permission or read-only
// disk). Nothing when none of these is seen.
std::optional<FileFailure> foreseenWriteFailure(const QString& path);

} // namespace platform
