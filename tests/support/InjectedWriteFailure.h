#pragma once

#include "platform/AtomicFile.h"

// Every atomic replacement fails with `systemError` while the guard lives: a full disk or
// a refusal that root, as CI runs, would not meet.
class InjectedWriteFailure {
public:
  explicit InjectedWriteFailure(int systemError) { platform::failReplacementsWith(systemError); }
  ~InjectedWriteFailure() { platform::failReplacementsWith(0); }
  InjectedWriteFailure(const InjectedWriteFailure&) = delete;
  InjectedWriteFailure& operator=(const InjectedWriteFailure&) = delete;
};
