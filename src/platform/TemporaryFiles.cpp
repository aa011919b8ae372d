/*
 * Creates files under fresh temporary names beside their target and renames them over it, flushing
 * the folder afterwards. `NewContent` ties these together: open a temporary, write it, then
 * commit, which flushes and renames, or cancel, which removes it.
 */
#include "platform/TemporaryFiles.h"

#include "platform/InterruptedWrites.h"

#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace platform {

bool createTemporaryBeside(const QString& path, QFile& file, FileFailure* failure) {
  // Each pass tries a new name until one can be created.
  for (;;) {
    file.setFileName(temporaryNameOf(path));
    noteTemporary(file.fileName());
    // Cleared so that the errno read below is the one left by this open.
    errno = 0;
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) return true;
    const int openError = errno; // the look below sets its own
    // The open failed but the file exists, so the name was taken: another name is tried.
    if (file.exists()) continue; // a name taken already: another one
    FileFailure refused = failureOf(file, openError);
    // A new name is refused by its folder alone.
    refused.fileRefused = false;
    return failWith(failure, std::move(refused));
  }
}

// Flush failures of the folder are not reported; only a failed rename returns false.
bool renameOver(const QString& from, const QString& to, FileFailure* failure) {
  std::error_code error;
  std::filesystem::rename(QFile(from).filesystemFileName(), QFile(to).filesystemFileName(), error);
  if (error)
    return failWith(failure, failureAt(to, error.value(), QFileDevice::RenameError,
                                       QString::fromStdString(error.message())));
  flushFolder(QFileInfo(to).absolutePath());
  return true;
}

bool NewContent::open(FileFailure* failure) { return createTemporaryBeside(target_, file_, failure); }

bool NewContent::commit(FileFailure* failure) {
  // The data is flushed before the rename, so the target never names content that is not on the
  // disk.
  if (!flushToDisk(file_, failure)) return false;
  file_.close();
  if (!renameOver(file_.fileName(), target_, failure)) return false;
  // The name is cleared so that `cancel`, run by the destructor, does not remove the renamed
  // target.
  file_.setFileName(QString());
  return true;
}

void NewContent::cancel() {
  file_.close();
  // With no name, nothing was created or it was already committed, so nothing is removed.
  if (!file_.fileName().isEmpty()) file_.remove();
  file_.setFileName(QString());
}

} // namespace platform
