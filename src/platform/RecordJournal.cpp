#include "platform/RecordJournal.h"

#include "platform/DiskSync.h"
#include "platform/Notices.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace platform::journal {

namespace {

// "<magic> <size before: 8> <count: 4> (<offset: 8> <length: 4> <bytes>)* <SHA-256: 32>",
// little-endian. The checksum tells a whole journal from one torn by a kill or a power cut.
constexpr char kMagic[8] = {'P', 'L', 'J', 'R', 'N', 'L', '0', '1'};
constexpr qint64 kHeader = 8 + 8 + 4;
constexpr qint64 kEntryHeader = 8 + 4;
constexpr qint64 kChecksum = 32;
// No record of the program comes near this: a longer span is not one of ours.
constexpr qint64 kLongestSpan = 1 << 20;
constexpr qint64 kBlock = 1 << 16;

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

bool fail(FileFailure* failure, const QFileDevice& device, int systemError) {
  if (failure) *failure = failureOf(device, systemError);
  return false;
}

// Whether the first `length` bytes of the journal hash to the checksum that follows them.
bool checksumHolds(QFile& journal, qint64 length) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  QByteArray block;
  for (qint64 done = 0; done < length; done += block.size()) {
    block = journal.read(std::min(kBlock, length - done));
    if (block.isEmpty()) return false;
    hash.addData(block);
  }
  return journal.read(kChecksum) == hash.result();
}

struct Span {
  qint64 offset = 0;
  quint32 length = 0;
  qint64 at = 0; // where its bytes lie in the journal
};

// The spans of a whole journal, each inside the file's old size; nothing when the
// journal does not describe a change to a file of `fileSize` bytes.
std::optional<std::vector<Span>> spansOf(QFile& journal, qint64 end, qint64 fileSize, qint64* oldSize) {
  char magic[sizeof kMagic];
  quint32 count = 0;
  if (!journal.seek(0) || journal.read(magic, sizeof magic) != sizeof magic ||
      QByteArrayView(magic, sizeof magic) != QByteArrayView(kMagic, sizeof kMagic) ||
      !take(journal, oldSize) || !take(journal, &count) || *oldSize < 0 || *oldSize > fileSize)
    return std::nullopt;
  std::vector<Span> spans;
  qint64 at = kHeader;
  for (quint32 i = 0; i < count; ++i) {
    Span span;
    if (at + kEntryHeader > end || !take(journal, &span.offset) || !take(journal, &span.length))
      return std::nullopt;
    span.at = at + kEntryHeader;
    at = span.at + span.length;
    if (span.offset < 0 || span.length == 0 || span.length > kLongestSpan ||
        span.offset + span.length > *oldSize || at > end || !journal.seek(at))
      return std::nullopt;
    spans.push_back(span);
  }
  if (at != end) return std::nullopt;
  return spans;
}

} // namespace

QString pathOf(const QString& file) { return file + QStringLiteral("-journal"); }

bool isJournalName(const QString& fileName) {
  return fileName.size() > 8 && fileName.endsWith(QLatin1String("-journal"));
}

qint64 sizeFor(const std::vector<OldBytes>& old) {
  qint64 size = kHeader + kChecksum;
  for (const OldBytes& span : old)
    size += kEntryHeader + span.bytes.size();
  return size;
}

bool write(const QString& file, qint64 oldSize, const std::vector<OldBytes>& old, FileFailure* failure) {
  QByteArray content;
  content.reserve(sizeFor(old));
  content.append(kMagic, sizeof kMagic);
  put<qint64>(content, oldSize);
  put<quint32>(content, static_cast<quint32>(old.size()));
  for (const OldBytes& span : old) {
    put<qint64>(content, span.offset);
    put<quint32>(content, static_cast<quint32>(span.bytes.size()));
    content.append(span.bytes);
  }
  content.append(QCryptographicHash::hash(content, QCryptographicHash::Sha256));

  QFile journal(pathOf(file));
  errno = 0;
  if (!journal.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail(failure, journal, errno);
  errno = 0;
  if (journal.write(content) != content.size() || !flushToDisk(journal)) {
    const int error = errno;
    fail(failure, journal, error);
    journal.close();
    journal.remove();
    return false;
  }
  journal.close();
  flushFolder(QFileInfo(file).absolutePath());
  return true;
}

void finish(const QString& file) {
  // A journal that cannot go is emptied instead: a torn journal is dropped, never played.
  QFile journal(pathOf(file));
  if (!journal.remove()) journal.resize(0);
}

PlayBack playBack(const QString& file, FileFailure* failure) {
  QFile journal(pathOf(file));
  if (!journal.exists()) return PlayBack::Nothing;
  const auto drop = [&] {
    journal.close();
    journal.remove();
    return PlayBack::Dropped;
  };
  QFile target(file);
  if (!QFileInfo(file).isFile()) return drop();
  errno = 0;
  if (!journal.open(QIODevice::ReadOnly)) {
    fail(failure, journal, errno);
    return PlayBack::Failed;
  }
  const qint64 end = journal.size() - kChecksum;
  qint64 oldSize = 0;
  if (end < kHeader || !checksumHolds(journal, end)) return drop();
  const auto spans = spansOf(journal, end, target.size(), &oldSize);
  if (!spans) return drop();

  errno = 0;
  if (!target.open(QIODevice::ReadWrite)) {
    fail(failure, target, errno);
    return PlayBack::Failed;
  }
  for (const Span& span : *spans) {
    errno = 0;
    if (!journal.seek(span.at) || !target.seek(span.offset) ||
        target.write(journal.read(span.length)) != span.length) {
      fail(failure, target, errno);
      return PlayBack::Failed;
    }
  }
  errno = 0;
  if (!target.resize(oldSize) || !flushToDisk(target)) {
    fail(failure, target, errno);
    return PlayBack::Failed;
  }
  target.close();
  journal.close();
  journal.remove();
  return PlayBack::Restored;
}

bool recover(const QString& file, FileFailure* failure) {
  switch (playBack(file, failure)) {
  case PlayBack::Restored: notices().showMessage(restoredNotice.arg(QFileInfo(file).fileName())); return true;
  case PlayBack::Failed: return false;
  case PlayBack::Nothing:
  case PlayBack::Dropped: return true;
  }
  return true;
}

void setRestoredNotice(const QString& text) { restoredNotice = text; }

} // namespace platform::journal
