#pragma once

#include <QLockFile>
#include <QString>

namespace platform {

// The lock one copy of the program holds on its data root while it runs, so that no other
// copy reads or writes the data meanwhile (nor plays back the journal of a change under
// way). It is released when the copy ends; one a killed copy left is taken over.
class DataRootLock {
public:
  explicit DataRootLock(const QString& root);

  // Takes the lock (creating the root when missing); false only when a living copy holds it.
  bool acquire();

  // The lock's file: it carries the work files' marker, so no backup takes it.
  static QString pathIn(const QString& root);

private:
  QString root_;
  QLockFile lock_;
};

} // namespace platform
