#include "platform/RecordFile.h"

#include "platform/AtomicFile.h"
#include "platform/WholeFile.h"

#include <QFile>

namespace platform {

RecordFile::RecordFile(QString path, const RecordLayout& layout) : path_(std::move(path)), layout_(&layout) {}

std::optional<qint64> RecordFile::count(QString* error) const {
  QFile file(path_);
  if (!openForReading(file, error)) return std::nullopt;
  return file.size() / layout_->size();
}

std::optional<Record> RecordFile::read(qint64 index, QString* error) const {
  QFile file(path_);
  if (!openForReading(file, error)) return std::nullopt;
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
  const std::optional<QByteArray> all = readWholeFile(path_, error);
  if (!all) return std::nullopt;
  const qsizetype size = layout_->size();
  std::vector<Record> records;
  records.reserve(static_cast<std::size_t>(all->size() / size));
  for (qsizetype at = 0; at + size <= all->size(); at += size)
    records.emplace_back(*layout_, all->mid(at, size));
  return records;
}

bool RecordFile::commit(const Changes& changes, QString* error) const {
  QByteArray content;
  if (QFile::exists(path_)) {
    std::optional<QByteArray> old = readWholeFile(path_, error);
    if (!old) return false;
    content = std::move(*old);
  }
  const qsizetype size = layout_->size();
  content.truncate(content.size() / size * size);
  for (const auto& [index, record] : changes) {
    Q_ASSERT(&record.layout() == layout_);
    const qint64 records = content.size() / size;
    if (index < 0 || index > records) {
      if (error)
        *error = QStringLiteral("record %1 would leave a gap after record %2").arg(index).arg(records);
      return false;
    }
    if (index == records)
      content.append(record.bytes());
    else
      content.replace(index * size, size, record.bytes());
  }
  return replaceFile(path_, content, error);
}

bool RecordFile::write(qint64 index, const Record& record, QString* error) const {
  return commit(Changes{{index, record}}, error);
}

bool RecordFile::append(const Record& record, QString* error) const {
  const auto records = QFile::exists(path_) ? count(error) : std::optional<qint64>(0);
  return records && write(*records, record, error);
}

bool RecordFile::create(const std::vector<Record>& records, QString* error) const {
  QByteArray content;
  content.reserve(static_cast<qsizetype>(records.size()) * layout_->size());
  for (const Record& record : records)
    content.append(record.bytes());
  return replaceFile(path_, content, error);
}

} // namespace platform
