#include "platform/RecordJournal.h"

#include "platform/DiskSync.h"
#include "platform/InterruptedWrites.h"
#include "platform/Notices.h"
#include "platform/WriteFaults.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace platform::journal {

namespace {

// "<magic> <size before: 8> <size after: 8> <count: 4>
//  (<offset: 8> <length: 4> (<hash of the piece's bytes after: 16> <piece's bytes before>)*)*
//  <SHA-256: 32>", little-endian. A span is cut into pieces at every multiple of 512 of the
// file: a write torn by a power cut or a kill stops at such a boundary (a sector, a page), so
// a span cut short holds the bytes after in some pieces and the bytes before in the others.
// The hash of a piece is the first 16 bytes of its SHA-256: it only tells the change's bytes
// from another file's met by chance, for which 128 bits are ample (whoever can write the folder
// can write a whole journal anyway), at 3% of a sector. The last checksum tells a whole journal
// from one torn by a kill or a power cut. (The earlier format, "…01" in "<file>-journal", had neither the
// size after nor the hashes: it cannot tell its file, and is left alone as any user file.)
constexpr char kMagic[8] = {'P', 'L', 'J', 'R', 'N', 'L', '0', '2'};
constexpr qint64 kHash = 32;
constexpr qint64 kPieceHash = 16;
constexpr qint64 kSector = 512;
constexpr qint64 kHeader = 8 + 8 + 8 + 4;
constexpr qint64 kEntryHeader = 8 + 4;
// No record of the program comes near this: a longer span is not one of ours.
constexpr qint64 kLongestSpan = 1 << 20;
constexpr qint64 kBlock = 1 << 16;

QString kSuffix() { return QStringLiteral("journal"); }

QString restoredNotice =
    QStringLiteral("%1 was being changed when the program stopped: the change has been undone.");

template <typename T> void put(QByteArray& out, T value) {
  char bytes[sizeof(T)];
  qToLittleEndian(value, bytes);
  out.append(bytes, sizeof(T));
}

template <typename T> bool take(QFile& in, T* value) {
  char bytes[sizeof(T)];
  if (in.read(bytes, sizeof(T)) != sizeof(T)) return false;
  *value = qFromLittleEndian<T>(bytes);
  return true;
}

QByteArray sha256(QByteArrayView bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray pieceHash(QByteArrayView bytes) { return sha256(bytes).left(kPieceHash); }

// Calls `piece(from, length)` for each piece of the span, in order, while it returns true.
template <typename F> bool eachPiece(qint64 offset, qint64 length, F&& piece) {
  for (qint64 from = offset, end = offset + length; from < end;) {
    const qint64 to = std::min(end, (from / kSector + 1) * kSector);
    if (!piece(from, to - from)) return false;
    from = to;
  }
  return true;
}

qint64 entrySize(qint64 offset, qint64 length) {
  qint64 size = kEntryHeader + length;
  eachPiece(offset, length, [&](qint64, qint64) {
    size += kPieceHash;
    return true;
  });
  return size;
}

// Whether the first `length` bytes of the journal hash to the checksum that follows them.
bool checksumHolds(QFile& journal, qint64 length) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  QByteArray block;
  if (!journal.seek(0)) return false;
  for (qint64 done = 0; done < length; done += block.size()) {
    block = journal.read(std::min(kBlock, length - done));
    if (block.isEmpty()) return false;
    hash.addData(block);
  }
  return journal.read(kHash) == hash.result();
}

struct JournalEntry {
  qint64 offset = 0;
  quint32 length = 0;
  qint64 at = 0; // where its pieces lie in the journal
};

struct Parsed {
  qint64 oldSize = 0;
  qint64 newSize = 0;
  std::vector<JournalEntry> entries;
};

// The entries of a whole journal, each inside the file's old size; nothing when the
// journal does not describe a change of this form.
std::optional<Parsed> parse(QFile& journal, qint64 end) {
  char magic[sizeof kMagic];
  quint32 count = 0;
  Parsed parsed;
  if (!journal.seek(0) || journal.read(magic, sizeof magic) != sizeof magic ||
      QByteArrayView(magic, sizeof magic) != QByteArrayView(kMagic, sizeof magic) ||
      !take(journal, &parsed.oldSize) || !take(journal, &parsed.newSize) || !take(journal, &count) ||
      parsed.oldSize < 0 || parsed.newSize < parsed.oldSize)
    return std::nullopt;
  qint64 at = kHeader;
  for (quint32 i = 0; i < count; ++i) {
    JournalEntry entry;
    if (at + kEntryHeader > end || !take(journal, &entry.offset) || !take(journal, &entry.length) ||
        entry.offset < 0 || entry.length == 0 || entry.length > kLongestSpan ||
        entry.offset > parsed.oldSize - entry.length)
      return std::nullopt;
    entry.at = at + kEntryHeader;
    at += entrySize(entry.offset, entry.length);
    if (at > end || !journal.seek(at)) return std::nullopt;
    parsed.entries.push_back(entry);
  }
  if (at != end) return std::nullopt;
  return parsed;
}

enum class SpanHolds { Before, After, Neither };

// What the file holds over the span: its old bytes, some of those the change wrote (each
// piece holding either), or neither in some piece.
SpanHolds holds(QFile& target, QFile& journal, const JournalEntry& entry) {
  if (!target.seek(entry.offset) || !journal.seek(entry.at)) return SpanHolds::Neither;
  SpanHolds span = SpanHolds::Before;
  const bool whole = eachPiece(entry.offset, entry.length, [&](qint64, qint64 length) {
    const QByteArray afterHash = journal.read(kPieceHash);
    const QByteArray before = journal.read(length);
    const QByteArray now = target.read(length);
    if (now.size() != length) return false;
    if (now == before) return true;
    if (afterHash != pieceHash(now)) return false;
    span = SpanHolds::After;
    return true;
  });
  return whole ? span : SpanHolds::Neither;
}

// Puts the span's old bytes back.
bool putBack(QFile& target, QFile& journal, const JournalEntry& entry) {
  if (!journal.seek(entry.at) || !target.seek(entry.offset)) return false;
  return eachPiece(entry.offset, entry.length, [&](qint64, qint64 length) {
    return journal.skip(kPieceHash) == kPieceHash && target.write(journal.read(length)) == length;
  });
}

// Removes the journal, and makes its removal durable.
bool removeJournal(QFile& journal) {
  journal.close();
  if (injectedJournalEndFailure(JournalEnd::Remove) || !journal.remove()) return false;
  flushFolder(QFileInfo(journal.fileName()).absolutePath());
  return true;
}

} // namespace

PlayBack playBack(const QString& file, FileFailure* failure, Owner owner) {
  QFile journal(pathOf(file));
  if (!QFileInfo(journal).isFile()) return PlayBack::Nothing;
  errno = 0;
  if (!journal.open(QIODevice::ReadOnly)) {
    failWith(failure, failureOf(journal, errno));
    return PlayBack::Failed;
  }
  if (!isJournalHead(journal.read(headLength()))) return PlayBack::Nothing;
  const auto drop = [&] {
    removeJournal(journal);
    return PlayBack::Dropped;
  };
  QFile target(file);
  if (!QFileInfo(file).isFile()) return drop();
  const qint64 end = journal.size() - kHash;
  std::optional<Parsed> parsed;
  const qint64 fileSize = target.size();
  if (end < kHeader || !checksumHolds(journal, end) || !(parsed = parse(journal, end)) ||
      fileSize < parsed->oldSize || fileSize > parsed->newSize)
    return drop();

  errno = 0;
  if (!target.open(QIODevice::ReadWrite)) {
    failWith(failure, failureOf(target, errno));
    return PlayBack::Failed;
  }
  if (owner == Owner::Found) {
    bool changed = fileSize != parsed->oldSize;
    for (const JournalEntry& entry : parsed->entries) {
      const SpanHolds now = holds(target, journal, entry);
      if (now == SpanHolds::Neither) return drop(); // another file now stands there
      changed = changed || now == SpanHolds::After;
    }
    if (!changed) return drop(); // the change never began, or was undone already
  }
  for (const JournalEntry& entry : parsed->entries) {
    errno = 0;
    if (!putBack(target, journal, entry)) {
      failWith(failure, failureOf(target, errno));
      return PlayBack::Failed;
    }
  }
  errno = 0;
  if (!target.resize(parsed->oldSize) || !flushToDisk(target)) {
    failWith(failure, failureOf(target, errno));
    return PlayBack::Failed;
  }
  target.close();
  // A journal that cannot go is found again, over the old bytes it holds: dropped then.
  removeJournal(journal);
  return PlayBack::Restored;
}

QString pathOf(const QString& file) { return file + workMarker() + kSuffix(); }

QString fileOf(const QString& journalPath) {
  return journalPath.chopped(workMarker().size() + kSuffix().size());
}

bool isJournalName(const QString& fileName) {
  return fileName.size() > workMarker().size() + kSuffix().size() &&
         fileName.endsWith(workMarker() + kSuffix());
}

qint64 headLength() { return sizeof kMagic; }

bool isJournalHead(QByteArrayView head) {
  return head.size() <= qsizetype(sizeof kMagic) && QByteArrayView(kMagic, sizeof kMagic).startsWith(head);
}

qint64 sizeFor(const std::vector<Span>& spans) {
  qint64 size = kHeader + kHash;
  for (const Span& span : spans)
    size += entrySize(span.offset, span.before.size());
  return size;
}

bool write(const QString& file, qint64 oldSize, qint64 newSize, const std::vector<Span>& spans,
           FileFailure* failure) {
  QByteArray content;
  content.reserve(sizeFor(spans));
  content.append(kMagic, sizeof kMagic);
  put<qint64>(content, oldSize);
  put<qint64>(content, newSize);
  put<quint32>(content, static_cast<quint32>(spans.size()));
  for (const Span& span : spans) {
    Q_ASSERT(span.before.size() == span.after.size());
    put<qint64>(content, span.offset);
    put<quint32>(content, static_cast<quint32>(span.before.size()));
    eachPiece(span.offset, span.before.size(), [&](qint64 from, qint64 length) {
      content.append(pieceHash(QByteArrayView(span.after).sliced(from - span.offset, length)));
      content.append(QByteArrayView(span.before).sliced(from - span.offset, length));
      return true;
    });
  }
  content.append(sha256(content));

  QFile journal(pathOf(file));
  // A user's file of the journal's name is never written over.
  if (journal.open(QIODevice::ReadOnly) && !isJournalHead(journal.read(headLength())))
    return failWith(failure, failureAt(journal.fileName(), EEXIST, QFileDevice::OpenError,
                                       QStringLiteral("a file of the journal's name is in the way")));
  journal.close();
  errno = 0;
  if (!journal.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return failWith(failure, failureOf(journal, errno));
  errno = 0;
  if (journal.write(content) != content.size() || !flushToDisk(journal)) {
    failWith(failure, failureOf(journal, errno));
    journal.close();
    journal.remove();
    return false;
  }
  journal.close();
  flushFolder(QFileInfo(file).absolutePath());
  return true;
}

bool finish(const QString& file, FileFailure* failure) {
  QFile journal(pathOf(file));
  if (removeJournal(journal)) return true;
  // A journal that cannot go is emptied instead: an empty journal is dropped, never played.
  errno = 0;
  if (const int refused = injectedJournalEndFailure(JournalEnd::Empty))
    return failWith(failure, {refused, QFileDevice::ResizeError, QStringLiteral("injected failure")});
  if (journal.open(QIODevice::ReadWrite) && journal.resize(0) && flushToDisk(journal)) return true;
  return failWith(failure, failureOf(journal, errno));
}

bool recover(const QString& file, FileFailure* failure) {
  const PlayBack outcome = playBack(file, failure);
  if (outcome == PlayBack::Restored) notices().showMessage(restoredNotice.arg(QFileInfo(file).fileName()));
  return outcome != PlayBack::Failed;
}

void setRestoredNotice(const QString& text) { restoredNotice = text; }

} // namespace platform::journal
