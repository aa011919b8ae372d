#pragma once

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
// names the holder. Where the file system takes no lock, a QLockFile stands in, whose
// holder is known dead only on the computer that wrote it.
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
  };
  // Takes the lock, creating the root when missing. The lock file goes when the lock is
  // released; one a killed copy left stays until the next copy ends.
  Outcome acquire();

  // Who holds the lock, as its file names them: known after Elsewhere, when the holder has
  // written it.
  struct Holder {
    qint64 pid = 0;
    QString program;
    QString computer;
  };
  const std::optional<Holder>& holder() const { return holder_; }

  // The lock's file: it carries the work files' marker, so no backup takes it.
  static QString pathIn(const QString& root);

private:
  Outcome acquireFallback();

  QString root_;
  int descriptor_ = -1;
  bool held_ = false; // by the system's lock, on the file its path names
  std::unique_ptr<QLockFile> fallback_;
  std::optional<Holder> holder_;
};

} // namespace platform
