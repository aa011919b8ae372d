#include "platform/WriteFaults.h"

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

int injectedError = 0;
qint64 freeSpace = -1;
qint64 tearBudget = -1;
int journalEndErrors[2] = {0, 0};
int lockError = 0;
int folderError = 0;

} // namespace

void failWritesWith(int systemError) { injectedError = systemError; }

void limitFreeSpace(qint64 bytes) { freeSpace = bytes; }

void tearWritesAfter(qint64 bytes) { tearBudget = bytes; }

void failJournalEnd(JournalEnd step, int systemError) { journalEndErrors[int(step)] = systemError; }

void failFileLocksWith(int systemError) { lockError = systemError; }

void failFolderCreationWith(int systemError) { folderError = systemError; }

std::optional<FileFailure> injectedWriteFailure(qint64 room) {
  if (injectedError)
    return FileFailure{injectedError, QFileDevice::WriteError, QStringLiteral("injected failure")};
  if (freeSpace >= 0 && room > freeSpace)
    return FileFailure{ENOSPC, QFileDevice::ResourceError, QStringLiteral("no space left on the device")};
  return std::nullopt;
}

qint64 untornLength(qint64 length) {
  if (tearBudget < 0) return length;
  const qint64 allowed = std::min(length, tearBudget);
  tearBudget -= allowed;
  return allowed;
}

int injectedJournalEndFailure(JournalEnd step) { return journalEndErrors[int(step)]; }

int injectedFolderFailure() { return folderError; }

int injectedLockFailure() { return lockError; }

} // namespace platform
