#pragma once

#include "platform/DiskSync.h"

#include <QString>

#include <functional>
#include <utility>

#include <unistd.h>

// While the guard lives, `onSync` hears the path of each file and folder the program
// flushes to the disk, as the system's flush is called (so a flush left out is never
// heard), then the system flushes it.
class WatchedSyncs {
public:
  explicit WatchedSyncs(std::function<void(const QString& path)> onSync) {
    platform::interceptSyncs([onSync = std::move(onSync)](int descriptor, const QString& path) {
      onSync(path);
      return ::fsync(descriptor);
    });
  }
  ~WatchedSyncs() { platform::interceptSyncs({}); }
  WatchedSyncs(const WatchedSyncs&) = delete;
  WatchedSyncs& operator=(const WatchedSyncs&) = delete;
};
