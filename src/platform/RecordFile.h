#pragma once

#include "platform/FileFailure.h"
#include "platform/Record.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace platform {

// A data file made of records of one layout, with no header. Reads go straight to the
// record's place. A change writes its records in place, made atomic by a rollback journal
// (RecordJournal.h): a failure or a kill leaves the old records. Whoever opens the file
// first plays back a journal left by a change cut short. A trailing partial record is
// ignored by readers and kept by changes, unless a record is appended over it.
class RecordFile {
public:
  RecordFile(QString path, const RecordLayout& layout);

  const QString& path() const { return path_; }
  const RecordLayout& layout() const { return *layout_; }

  // Number of whole records; nullopt when the file cannot be opened.
  std::optional<qint64> count(QString* error = nullptr) const;
  // Record `index`; nullopt when the file cannot be read or holds no such whole record.
  std::optional<Record> read(qint64 index, QString* error = nullptr) const;
  // Every whole record, in order.
  std::optional<std::vector<Record>> readAll(QString* error = nullptr) const;

  // Several records written together, once, each at its own place. A key equal to the
  // current count (or the next one after it) appends; a key beyond that is refused.
  // Records that would not change are not written. A missing file is created whole.
  using Changes = std::map<qint64, Record>;
  bool commit(const Changes& changes, FileFailure* failure = nullptr) const;
  bool write(qint64 index, const Record& record, FileFailure* failure = nullptr) const;
  bool append(const Record& record, FileFailure* failure = nullptr) const;

  // Creates or replaces the whole file with these records.
  bool create(const std::vector<Record>& records, FileFailure* failure = nullptr) const;

private:
  // Plays back what a change cut short left; false when that failed (reason in `error`).
  bool settle(QString* error) const;
  // The commit of an existing file, whose journal was played back.
  bool changeInPlace(const Changes& changes, FileFailure* failure) const;

  QString path_;
  const RecordLayout* layout_;
};

} // namespace platform
