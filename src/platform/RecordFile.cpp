/*
 * Reads and changes a headerless file of fixed-size records; count, read, readAll and commit each
 * first play back a journal left by a change that was cut short. To change an existing file, the
 * old bytes of each altered record go into a rollback journal made durable. The new records are
 * then written in place and flushed, and only after that is the journal removed. A failure in
 * between puts the old bytes back at once.
 */
#include "platform/RecordFile.h"

#include "platform/AtomicFile.h"
#include "platform/DiskSync.h"
#include "platform/RecordJournal.h"
#include "platform/WholeFile.h"
#include "platform/WriteFaults.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

// Opens the file for reading, with the system's words in `error` when it cannot.
bool openWithReason(QFile& file, QString* error) {
  FileFailure failure;
  if (openForReading(file, &failure)) return true;
  if (error) *error = failure.detail;
  return false;
}

FileFailure gap(qint64 index, qint64 records) {
  return {0, QFileDevice::WriteError,
          QStringLiteral("record %1 would leave a gap after record %2").arg(index).arg(records)};
}

// Writes each record at its place; a tear a test injects stops one part-way.
bool writeAll(QFile& file, const std::vector<std::pair<qint64, const QByteArray*>>& writes,
              FileFailure* failure) {
  for (const auto& [at, bytes] : writes) {
    // The whole length unless a test injects a tear. A shortened write is reported as an I/O
    // error, so the caller puts the old bytes back.
    const qint64 length = untornLength(bytes->size());
    errno = 0;
    if (!file.seek(at) || file.write(bytes->constData(), length) != length)
      return failWith(failure, failureOf(file, errno));
    if (length != bytes->size())
      return failWith(failure, {EIO, QFileDevice::WriteError, QStringLiteral("injected tear")});
  }
  return true;
}

} // namespace

RecordFile::RecordFile(QString path, const RecordLayout& layout) : path_(std::move(path)), layout_(&layout) {}

bool RecordFile::settle(QString* error) const {
  FileFailure failure;
  if (journal::recover(path_, &failure)) return true;
  if (error) *error = failure.detail;
  return false;
}

std::optional<qint64> RecordFile::count(QString* error) const {
  if (!settle(error)) return std::nullopt;
  QFile file(path_);
  if (!openWithReason(file, error)) return std::nullopt;
  return file.size() / layout_->size();
}

std::optional<Record> RecordFile::read(qint64 index, QString* error) const {
  if (!settle(error)) return std::nullopt;
  QFile file(path_);
  if (!openWithReason(file, error)) return std::nullopt;
  const qint64 size = layout_->size();
  // With 46-byte records in a 100-byte file, index 2 would end at byte 138 and is refused, so a
  // torn tail is never read as a record.
  if (index < 0 || (index + 1) * size > file.size() || !file.seek(index * size)) {
    if (error) *error = QStringLiteral("record %1 is beyond the end of the file").arg(index);
    return std::nullopt;
  }
  QByteArray bytes = file.read(size);
  if (bytes.size() != size) {
    if (error) *error = file.errorString();
    return std::nullopt;
  }
  return Record(*layout_, std::move(bytes));
}

std::optional<std::vector<Record>> RecordFile::readAll(QString* error) const {
  if (!settle(error)) return std::nullopt;
  FileFailure failure;
  const std::optional<QByteArray> all = readWholeFile(path_, &failure);
  if (!all) {
    if (error) *error = failure.detail;
    return std::nullopt;
  }
  return recordsOf(*all, *layout_);
}

bool RecordFile::commit(const Changes& changes, FileFailure* failure) const {
  if (!journal::recover(path_, failure)) return false;
  if (QFileInfo::exists(path_)) return changeInPlace(changes, failure);
  // A new file is written whole; its records must follow one another from the first.
  std::vector<Record> records;
  for (const auto& [index, record] : changes) {
    // The map yields its keys in ascending order, so keys {0, 1, 3} fail at 3 with a gap after
    // record 2. An empty map creates an empty file.
    if (index != static_cast<qint64>(records.size())) return failWith(failure, gap(index, records.size()));
    records.push_back(record);
  }
  return create(records, failure);
}

bool RecordFile::changeInPlace(const Changes& changes, FileFailure* failure) const {
  QFile file(path_);
  errno = 0;
  if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
    return failWith(failure, failureOf(file, errno));
  const qint64 size = layout_->size();
  const qint64 oldSize = file.size();
  // Only whole records count. An index equal to this appends and raises it, so keys 5 and 6 on a
  // 5-record file both append.
  qint64 records = oldSize / size;
  std::vector<journal::Span> spans;
  std::vector<std::pair<qint64, const QByteArray*>> writes;
  for (const auto& [index, record] : changes) {
    Q_ASSERT(&record.layout() == layout_);
    if (index < 0 || index > records) return failWith(failure, gap(index, records));
    const qint64 at = index * size;
    QByteArray before;
    if (at < oldSize) {
      // A torn tail gives fewer old bytes: in a 100-byte file, index 2 at byte 92 reads 8. Only
      // those 8 bytes are journalled, and playback cuts the file back to its old size.
      const qint64 length = std::min(size, oldSize - at);
      errno = 0;
      if (!file.seek(at) || (before = file.read(length)).size() != length)
        return failWith(failure, failureOf(file, errno));
    }
    // A record whose bytes already match is neither journalled nor written.
    if (before == record.bytes()) continue;
    if (!before.isEmpty()) spans.push_back({at, before, record.bytes().left(before.size())});
    writes.emplace_back(at, &record.bytes());
    if (index == records) ++records;
  }
  if (writes.empty()) return true;

  const qint64 newSize = std::max(oldSize, records * size);
  if (auto injected = injectedWriteFailure(journal::sizeFor(spans) + newSize - oldSize))
    return failWith(failure, std::move(*injected));
  // The journal is durable before the file's first byte changes, so a kill during the writes
  // leaves the old bytes recoverable.
  if (!journal::write(path_, oldSize, newSize, spans, failure)) return false;
  FileFailure what;
  // The new records reach the disk before the journal goes. Otherwise a power cut could leave old
  // and new bytes mixed, with no journal to undo them.
  if (writeAll(file, writes, &what) && flushToDisk(file, &what)) {
    file.close();
    // The change is done only once its journal has gone.
    if (journal::finish(path_, &what)) return true;
  }
  // Nothing half-written stays: the old records go back at once.
  file.close();
  // Owner::Writer puts the old bytes back without first checking whether the change began. If
  // playback fails, the journal stays for the next open. `what` holds the reason reported.
  journal::playBack(path_, nullptr, journal::Owner::Writer);
  return failWith(failure, what);
}

bool RecordFile::write(qint64 index, const Record& record, FileFailure* failure) const {
  return commit(Changes{{index, record}}, failure);
}

bool RecordFile::append(const Record& record, FileFailure* failure) const {
  // Appends at the whole-record count, so a torn tail is written over.
  const qint64 records = QFileInfo::exists(path_) ? count().value_or(0) : 0;
  return write(records, record, failure);
}

bool RecordFile::create(const std::vector<Record>& records, FileFailure* failure) const {
  QByteArray content;
  content.reserve(static_cast<qsizetype>(records.size()) * layout_->size());
  for (const Record& record : records)
    content.append(record.bytes());
  return replaceFile(path_, content, failure);
}

} // namespace platform
