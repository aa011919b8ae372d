#pragma once

#include "platform/FileFailure.h"

#include <QString>

#include <memory>
#include <optional>

class QLockFile;

namespace platform {

// The lock one copy of the program holds on its data root while it runs, so that no other
// copy reads or writes the data meanwhile (nor plays back the journal of a change under
// way). It is a lock the system holds on the lock file for the open file and drops when the
// process ends, however it ends: an fcntl lock, which network file systems take on the
// server, so a copy that died on any computer never locks the data out. The file's text only
// names the holder. Beside it the copy holds a lock on the root folder itself, so that a
// second copy on the same computer is refused even when the lock file was removed or
// replaced under the first. Where the file system takes no lock, a QLockFile stands in,
// whose holder is known dead only on the computer that wrote it.
class DataRootLock {
public:
  explicit DataRootLock(QString root);
  ~DataRootLock();
  DataRootLock(const DataRootLock&) = delete;
  DataRootLock& operator=(const DataRootLock&) = delete;

  enum class Outcome {
    Held,       // this copy holds the data
    Elsewhere,  // a living copy holds them
    Unwritable, // the root cannot be written; no living copy holds it
    Blocked,    // the lock file can be neither opened nor replaced: see blockage()
  };
  // Takes the lock, creating the root when missing. Whatever stands at the lock's path (a
  // read-only file, another user's, a folder) is replaced by a new lock file when no living
  // copy holds it. The lock file goes when the lock is released, if it is still the one this
  // copy locked; one a killed copy left stays until the next copy ends.
  Outcome acquire();

  // Checks, once held, that the lock's path still names the file this copy locked: one
  // removed or replaced under it (a user tidying the folder) is taken again. Elsewhere, with
  // holder() naming it, when another copy (on another computer: one here meets the root
  // folder's lock) took the data meanwhile; Blocked when the path cannot be used.
  Outcome retake();

  // Who holds the lock, as its file names them: known after Elsewhere, when the holder has
  // written it.
  struct Holder {
    qint64 pid = 0;
    QString program;
    QString computer;
    // Known only by the file another computer left where no system lock stands behind it:
    // whether that copy still runs cannot be told from here.
    bool unconfirmed = false;
  };
  const std::optional<Holder>& holder() const { return holder_; }
  // Why the lock file could not be used, after Blocked.
  const FileFailure& blockage() const { return blockage_; }

  // The lock's file: it carries the work files' marker, so no backup takes it.
  static QString pathIn(const QString& root);

private:
  Outcome acquireWritable();
  Outcome acquireReadOnly();
  Outcome acquireFallback();
  // Opens and locks the lock file, replacing what stands there when it cannot be opened.
  Outcome lockFile();
  // Locks the root folder itself (flock), which belongs to no name in it: false when a
  // living copy on this computer holds it. A file system that takes no such lock leaves
  // the lock file alone to tell.
  bool lockFolder(int operation);
  Outcome refusedByLivingCopy();
  // Puts a new lock file in place of what stands at its path: nothing once done.
  std::optional<Outcome> replaceLockFile();
  Outcome blocked(int systemError);

  QString root_;
  QByteArray path_; // the lock file's, encoded
  int descriptor_ = -1;
  int rootDescriptor_ = -1;
  bool held_ = false; // by the system's lock, on the file its path named when taken
  std::unique_ptr<QLockFile> fallback_;
  std::optional<Holder> holder_;
  FileFailure blockage_;
};

} // namespace platform
