#include "platform/RecordFile.h"

#include "platform/AtomicFile.h"
#include "platform/WholeFile.h"

#include <QFile>

namespace platform {
namespace {

// Opens the file for reading, with the system's words in `error` when it cannot.
bool openWithReason(QFile& file, QString* error) {
  FileFailure failure;
  if (openForReading(file, &failure)) return true;
  if (error) *error = failure.detail;
  return false;
}

} // namespace

RecordFile::RecordFile(QString path, const RecordLayout& layout) : path_(std::move(path)), layout_(&layout) {}

std::optional<qint64> RecordFile::count(QString* error) const {
  QFile file(path_);
  if (!openWithReason(file, error)) return std::nullopt;
  return file.size() / layout_->size();
}

std::optional<Record> RecordFile::read(qint64 index, QString* error) const {
  QFile file(path_);
  if (!openWithReason(file, error)) return std::nullopt;
  const qint64 size = layout_->size();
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
  FileFailure failure;
  const std::optional<QByteArray> all = readWholeFile(path_, &failure);
  if (!all) {
    if (error) *error = failure.detail;
    return std::nullopt;
  }
  const qsizetype size = layout_->size();
  std::vector<Record> records;
  records.reserve(static_cast<std::size_t>(all->size() / size));
  for (qsizetype at = 0; at + size <= all->size(); at += size)
    records.emplace_back(*layout_, all->mid(at, size));
  return records;
}

bool RecordFile::commit(const Changes& changes, FileFailure* failure) const {
  QByteArray content;
  if (QFile::exists(path_)) {
    std::optional<QByteArray> old = readWholeFile(path_, failure);
    if (!old) return false;
    content = std::move(*old);
  }
  const qsizetype size = layout_->size();
  content.truncate(content.size() / size * size);
  for (const auto& [index, record] : changes) {
    Q_ASSERT(&record.layout() == layout_);
    const qint64 records = content.size() / size;
    if (index < 0 || index > records) {
      if (failure)
        *failure = {0, QFileDevice::WriteError,
                    QStringLiteral("record %1 would leave a gap after record %2").arg(index).arg(records)};
      return false;
    }
    if (index == records)
      content.append(record.bytes());
    else
      content.replace(index * size, size, record.bytes());
  }
  return replaceFile(path_, content, failure);
}

bool RecordFile::write(qint64 index, const Record& record, FileFailure* failure) const {
  return commit(Changes{{index, record}}, failure);
}

bool RecordFile::append(const Record& record, FileFailure* failure) const {
  // commit() reads the current records itself: the new one goes after the last whole one.
  QFile file(path_);
  const qint64 records = file.exists() ? file.size() / layout_->size() : 0;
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
