#include "platform/WriteFaults.h"

#include <cerrno>

namespace platform {

namespace {

int injectedError = 0;
qint64 freeSpace = -1;

} // namespace

void failWritesWith(int systemError) { injectedError = systemError; }

void limitFreeSpace(qint64 bytes) { freeSpace = bytes; }

std::optional<FileFailure> injectedWriteFailure(qint64 room) {
  if (injectedError)
    return FileFailure{injectedError, QFileDevice::WriteError, QStringLiteral("injected failure")};
  if (freeSpace >= 0 && room > freeSpace)
    return FileFailure{ENOSPC, QFileDevice::ResourceError, QStringLiteral("no space left on the device")};
  return std::nullopt;
}

} // namespace platform
