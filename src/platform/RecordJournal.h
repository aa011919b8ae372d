#pragma once

#include "platform/FileFailure.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The rollback journal that makes a change to some records of a file atomic: before the
// records are overwritten in place, their old bytes go to "<file>-journal" and reach the
// disk; the journal is removed once the new records are on the disk. A journal found
// later means the change was cut short: playing it back puts the old bytes back.
namespace platform::journal {

QString pathOf(const QString& file);
bool isJournalName(const QString& fileName);

struct OldBytes {
  qint64 offset = 0;
  QByteArray bytes;
};

// Writes the journal of a change to `file`, whose size before the change is `oldSize`,
// and flushes it and its name to the disk. On failure no journal is left.
bool write(const QString& file, qint64 oldSize, const std::vector<OldBytes>& old, FileFailure* failure);
// The journal's size for these old bytes.
qint64 sizeFor(const std::vector<OldBytes>& old);
// Removes the journal once the change is on the disk.
void finish(const QString& file);

enum class PlayBack {
  Nothing,  // no journal
  Restored, // the old bytes are back and what the change appended is cut off
  Dropped,  // a torn journal, or one that does not fit the file: the change never began
  Failed,   // the file could not be put back; the journal stays for the next try
};
// Plays back the journal of `file`, if any, then removes it. Reads in bounded memory.
PlayBack playBack(const QString& file, FileFailure* failure = nullptr);

// Plays back a journal left by a change cut short and, when old records came back, says
// so through the notices. False when the journal stays because the file cannot be put
// back (the reason goes to `failure`).
bool recover(const QString& file, FileFailure* failure = nullptr);
// What the organiser is told when a change cut short has been undone: "%1" is the file's
// name. Set from the interface texts at start-up.
void setRestoredNotice(const QString& text);

} // namespace platform::journal
