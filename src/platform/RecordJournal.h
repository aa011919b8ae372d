#pragma once

#include "platform/FileFailure.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The rollback journal that makes a change to some records of a file atomic: before the
// records are overwritten in place, their old bytes go to "<file>.pellandra~journal" and
// reach the disk; the journal is removed once the new records are on the disk. A journal
// found later means the change was cut short: playing it back puts the old bytes back.
// A journal belongs to its change: it also holds a hash of the bytes the change writes over
// each piece of a span (cut at the file's 512-byte boundaries, where a torn write stops), and
// is played back only where every piece holds its old bytes or those.
namespace platform::journal {

QString pathOf(const QString& file);
// The file a journal of that path belongs to.
QString fileOf(const QString& journalPath);
bool isJournalName(const QString& fileName);
// How many first bytes of a file tell a journal of ours (see isJournalHead).
qint64 headLength();
// Whether a file whose first bytes (up to headLength) are `head` is a journal of ours: one
// with our header, or one cut or emptied before its header was whole. A file of a journal's
// name that is neither is a user's, and no reader touches it.
bool isJournalHead(QByteArrayView head);

// Bytes a change overwrites: the same length before and after.
struct Span {
  qint64 offset = 0;
  QByteArray before;
  QByteArray after;
};

// Writes the journal of a change to `file`, whose size goes from `oldSize` to `newSize`,
// and flushes it and its name to the disk. On failure no journal is left.
bool write(const QString& file, qint64 oldSize, qint64 newSize, const std::vector<Span>& spans,
           FileFailure* failure);
// The journal's size for these spans.
qint64 sizeFor(const std::vector<Span>& spans);
// Ends the change once its records are on the disk: the journal is removed, or emptied
// when it cannot be, and that reaches the disk. False, with the cause, when neither could
// be done: the change must then be undone.
bool finish(const QString& file, FileFailure* failure = nullptr);

enum class PlayBack {
  Nothing,  // no journal of ours
  Restored, // the old bytes are back and what the change appended is cut off
  Dropped,  // a torn journal, one that is not the file's, or one whose change never began
  Failed,   // the file could not be put back; the journal stays for the next try
};
// Whose journal is played back: one found beside the file is checked against it; the
// writer undoing its own failed change knows it holds part of the new bytes.
enum class Owner { Found, Writer };
// Plays back the journal of `file`, if any, then removes it. Reads in bounded memory.
PlayBack playBack(const QString& file, FileFailure* failure = nullptr, Owner owner = Owner::Found);

// Plays back a journal left by a change cut short and, when old records came back, says
// so through the notices. False when the journal stays because the file cannot be put
// back (the reason goes to `failure`).
bool recover(const QString& file, FileFailure* failure = nullptr);
// What the organiser is told when a change cut short has been undone: "%1" is the file's
// name. Set from the interface texts at start-up.
void setRestoredNotice(const QString& text);

} // namespace platform::journal
