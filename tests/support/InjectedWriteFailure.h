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

// Records written in place stop with EIO once `bytes` more are written, while the guard lives.
class TornWrites {
public:
  explicit TornWrites(qint64 bytes) { platform::tearWritesAfter(bytes); }
  ~TornWrites() { platform::tearWritesAfter(-1); }
  TornWrites(const TornWrites&) = delete;
  TornWrites& operator=(const TornWrites&) = delete;
};

// That end of a change's journal fails with `systemError` while the guard lives.
class RefusedJournalEnd {
public:
  RefusedJournalEnd(platform::JournalEnd step, int systemError) : step_(step) {
    platform::failJournalEnd(step, systemError);
  }
  ~RefusedJournalEnd() { platform::failJournalEnd(step_, 0); }
  RefusedJournalEnd(const RefusedJournalEnd&) = delete;
  RefusedJournalEnd& operator=(const RefusedJournalEnd&) = delete;

private:
  platform::JournalEnd step_;
};

// Every lock of a file fails with `systemError` while the guard lives: a file system that
// takes none.
class RefusedFileLocks {
public:
  explicit RefusedFileLocks(int systemError) { platform::failFileLocksWith(systemError); }
  ~RefusedFileLocks() { platform::failFileLocksWith(0); }
  RefusedFileLocks(const RefusedFileLocks&) = delete;
  RefusedFileLocks& operator=(const RefusedFileLocks&) = delete;
};

// Every folder the program creates is refused with `systemError` while the guard lives.
class RefusedFolderCreation {
public:
  explicit RefusedFolderCreation(int systemError) { platform::failFolderCreationWith(systemError); }
  ~RefusedFolderCreation() { platform::failFolderCreationWith(0); }
  RefusedFolderCreation(const RefusedFolderCreation&) = delete;
  RefusedFolderCreation& operator=(const RefusedFolderCreation&) = delete;
};
