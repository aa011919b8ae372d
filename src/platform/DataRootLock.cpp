#include "platform/DataRootLock.h"

#include "platform/InterruptedWrites.h"

#include <QDir>

namespace platform {

DataRootLock::DataRootLock(const QString& root) : root_(root), lock_(pathIn(root)) {
  // Only a lock whose copy has died is stale, never one held long.
  lock_.setStaleLockTime(0);
}

bool DataRootLock::acquire() {
  QDir().mkpath(root_);
  // A root that takes no lock at all is the folder checks' to report, not another copy.
  return lock_.tryLock(0) || lock_.error() != QLockFile::LockFailedError;
}

QString DataRootLock::pathIn(const QString& root) {
  return root + u'/' + workMarker() + QStringLiteral("lock");
}

} // namespace platform
