#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <initializer_list>
#include <vector>

// Fixed-size packed records, as every data file of the program stores them.
// A text field of capacity n takes n + 1 bytes: a length byte L, then n bytes of
// which the first L are Windows-1252 text. An integer field is 32-bit little-endian.
namespace platform {

// Filler: bytes the program neither reads nor writes (capacity = byte count).
enum class FieldKind { Text, Int32, Filler };

struct FieldSpec {
  const char* name;
  int capacity = 0; // characters, for a text field
  FieldKind kind = FieldKind::Text;
};

struct Field {
  QString name;
  int offset = 0;
  int capacity = 0;
  FieldKind kind = FieldKind::Text;
  int bytes() const {
    return kind == FieldKind::Text ? capacity + 1 : kind == FieldKind::Int32 ? 4 : capacity;
  }
};

// The description of one record type: its fields in file order, packed.
class RecordLayout {
public:
  RecordLayout(QString name, std::initializer_list<FieldSpec> fields);
  RecordLayout(QString name, const std::vector<FieldSpec>& fields);

  const QString& name() const { return name_; }
  int size() const { return size_; }
  int fieldCount() const { return static_cast<int>(fields_.size()); }
  const Field& field(int index) const { return fields_[static_cast<std::size_t>(index)]; }
  int indexOf(QStringView fieldName) const; // -1 when the layout has no such field

private:
  QString name_;
  std::vector<Field> fields_;
  int size_ = 0;
};

// One record's bytes, read and written through its layout.
class Record {
public:
  explicit Record(const RecordLayout& layout); // all zero: every text empty
  // `bytes` must hold exactly layout.size() bytes.
  Record(const RecordLayout& layout, QByteArray bytes);

  const RecordLayout& layout() const { return *layout_; }
  const QByteArray& bytes() const { return bytes_; }

  // The text of a field; a length byte above the capacity is read as the capacity.
  QString text(int field) const;
  // The stored bytes of a field's text, without decoding (for fast comparisons).
  QByteArrayView textBytes(int field) const;
  // Stores `value`, cut to the capacity; the bytes behind the text become zero.
  void setText(int field, QStringView value);
  // Stores bytes that are already Windows-1252, cut to the capacity.
  void setTextBytes(int field, QByteArrayView value);

  qint32 integer(int field) const;
  void setInteger(int field, qint32 value);

  friend bool operator==(const Record& a, const Record& b) { return a.bytes_ == b.bytes_; }

private:
  const RecordLayout* layout_;
  QByteArray bytes_;
};

// The whole records that `bytes` holds, one after the other; a torn tail is left out.
std::vector<Record> recordsOf(const QByteArray& bytes, const RecordLayout& layout);

} // namespace platform
