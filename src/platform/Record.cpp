/*
 * Lays out packed record fields and reads and writes them in a record's bytes. A RecordLayout
 * gives each field its offset. A Record keeps a pointer to its layout, so the layout must outlive
 * every record built on it.
 */
#include "platform/Record.h"

#include "platform/Cp1252.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace platform {

RecordLayout::RecordLayout(QString name, std::initializer_list<FieldSpec> fields)
    : RecordLayout(std::move(name), std::vector<FieldSpec>(fields)) {}

RecordLayout::RecordLayout(QString name, const std::vector<FieldSpec>& fields) : name_(std::move(name)) {
  fields_.reserve(fields.size());
  for (const FieldSpec& entry : fields) {
    // Fields follow one another: text of capacity 30, an integer, then text of capacity 10 sit at
    // 0, 31 and 35, for a size of 46.
    Field f{QString::fromLatin1(entry.name), size_, entry.capacity, entry.kind};
    size_ += f.bytes();
    fields_.push_back(std::move(f));
  }
}

int RecordLayout::indexOf(QStringView fieldName) const {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i].name == fieldName) return static_cast<int>(i);
  return -1;
}

Record::Record(const RecordLayout& layout) : layout_(&layout), bytes_(layout.size(), '\0') {}

Record::Record(const RecordLayout& layout, QByteArray bytes) : layout_(&layout), bytes_(std::move(bytes)) {
  Q_ASSERT(bytes_.size() == layout.size());
  // Where the assertion is off, short bytes are padded with zeros and long ones are cut, so every
  // field stays inside the array.
  bytes_.resize(layout.size(), '\0');
}

QByteArrayView Record::textBytes(int field) const {
  const Field& f = layout_->field(field);
  Q_ASSERT(f.kind == FieldKind::Text);
  const char* at = bytes_.constData() + f.offset;
  // A length byte of 200 in a field of capacity 30 reads 30 bytes, never past the field.
  const int length = std::min<int>(static_cast<unsigned char>(at[0]), f.capacity);
  return QByteArrayView(at + 1, length);
}

QString Record::text(int field) const {
  const QByteArrayView raw = textBytes(field);
  return cp1252::decode(raw.data(), raw.size());
}

void Record::setTextBytes(int field, QByteArrayView value) {
  const Field& f = layout_->field(field);
  Q_ASSERT(f.kind == FieldKind::Text);
  const int length = std::min<int>(static_cast<int>(value.size()), f.capacity);
  char* at = bytes_.data() + f.offset;
  // Clearing the whole field first keeps the bytes behind a shorter text at zero, so records with
  // equal texts compare equal byte for byte.
  std::memset(at, 0, static_cast<std::size_t>(f.bytes()));
  at[0] = static_cast<char>(length);
  // An empty view may point nowhere, and memcpy from null is undefined even for 0 bytes.
  if (length > 0) std::memcpy(at + 1, value.data(), static_cast<std::size_t>(length));
}

void Record::setText(int field, QStringView value) { setTextBytes(field, cp1252::encode(value)); }

qint32 Record::integer(int field) const {
  const Field& f = layout_->field(field);
  Q_ASSERT(f.kind == FieldKind::Int32);
  return qFromLittleEndian<qint32>(bytes_.constData() + f.offset);
}

void Record::setInteger(int field, qint32 value) {
  const Field& f = layout_->field(field);
  Q_ASSERT(f.kind == FieldKind::Int32);
  qToLittleEndian<qint32>(value, bytes_.data() + f.offset);
}

std::vector<Record> recordsOf(const QByteArray& bytes, const RecordLayout& layout) {
  const qsizetype size = layout.size();
  std::vector<Record> records;
  // A 100-byte buffer of 46-byte records gives 2 records, and its last 8 bytes are left out.
  records.reserve(static_cast<std::size_t>(bytes.size() / size));
  for (qsizetype at = 0; at + size <= bytes.size(); at += size)
    records.emplace_back(layout, bytes.mid(at, size));
  return records;
}

} // namespace platform
