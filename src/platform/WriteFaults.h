#pragma once

#include "platform/FileFailure.h"

#include <QtGlobal>

#include <optional>

// Failures that tests inject into every write of the program's files: a full disk or a
// refusal that root, as CI runs, would not meet. Nothing is injected unless a test asks.
namespace platform {

// While set, every write fails before it changes anything, as if the system had answered
// `systemError` (ENOSPC, EACCES...); 0 writes again.
void failWritesWith(int systemError);
// While set, the disk has only `bytes` free: a write that needs more room than that fails
// with ENOSPC before it changes anything; a negative value lifts the limit.
void limitFreeSpace(qint64 bytes);

// The failure injected into a write that needs `room` more bytes on the disk while it
// runs, if any.
std::optional<FileFailure> injectedWriteFailure(qint64 room);

} // namespace platform
