#pragma once

#include "platform/WriteFaults.h"

// Every write fails with `systemError` while the guard lives: a full disk or a refusal
// that root, as CI runs, would not meet.
class InjectedWriteFailure {
public:
  explicit InjectedWriteFailure(int systemError) { platform::failWritesWith(systemError); }
  ~InjectedWriteFailure() { platform::failWritesWith(0); }
  InjectedWriteFailure(const InjectedWriteFailure&) = delete;
  InjectedWriteFailure& operator=(const InjectedWriteFailure&) = delete;
};

// The disk has only `bytes` free while the guard lives.
class LimitedFreeSpace {
public:
  explicit LimitedFreeSpace(qint64 bytes) { platform::limitFreeSpace(bytes); }
  ~LimitedFreeSpace() { platform::limitFreeSpace(-1); }
  LimitedFreeSpace(const LimitedFreeSpace&) = delete;
  LimitedFreeSpace& operator=(const LimitedFreeSpace&) = delete;
};
