#pragma once

#include "platform/FileFailure.h"

#include <QtGlobal>

#include <optional>

// Failures that tests inject into every write of the program's files: a full disk or a
// refusal that root, as CI runs, would not meet, or a file system that takes no lock.
// Nothing is injected unless a test asks.
namespace platform {

// While set, every write fails before it changes anything, as if the system had answered
// `systemError` (ENOSPC, EACCES...); 0 writes again.
void failWritesWith(int systemError);
// While set, the disk has only `bytes` free: a write that needs more room than that fails
// with ENOSPC before it changes anything; a negative value lifts the limit.
void limitFreeSpace(qint64 bytes);
// While set, the records written in place fail with EIO once `bytes` more of them are
// written, part-way through a record; a negative value lifts it.
void tearWritesAfter(qint64 bytes);
// The two ways a change's journal can end; while set, that one fails with `systemError`.
enum class JournalEnd { Remove, Empty };
void failJournalEnd(JournalEnd step, int systemError);
// While set, every folder the program creates is refused with `systemError` (EROFS, EACCES,
// ENOSPC); 0 creates them again.
void failFolderCreationWith(int systemError);
// While set, every lock of a file fails with `systemError` (ENOLCK: a file system that
// takes none); 0 locks again.
void failFileLocksWith(int systemError);

// The failure injected into a write that needs `room` more bytes on the disk while it
// runs, if any.
std::optional<FileFailure> injectedWriteFailure(qint64 room);
// How many of `length` bytes written in place reach the file before the injected tear.
qint64 untornLength(qint64 length);
// The error injected into that end of a journal; 0 when none.
int injectedJournalEndFailure(JournalEnd step);
// The error injected into the creation of a folder; 0 when none.
int injectedFolderFailure();
// The error injected into a lock of a file; 0 when none.
int injectedLockFailure();

} // namespace platform
