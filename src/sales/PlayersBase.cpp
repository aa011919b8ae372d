/*
 * Reads and writes players-base files made of TJoueur records. Every call on an existing base
 * first passes checkFile, which rejects a missing path, a path that is not a file, or a size that
 * is not a multiple of the record size. Reads, appends and rewrites then go through
 * platform::RecordFile, and each call returns a Status, plus a FileFailure for read or write
 * faults.
 */
#include "sales/PlayersBase.h"

#include "platform/RecordFile.h"
#include "sales/TJoueur.h"

#include <QFileInfo>

namespace sales::playersbase {

namespace {

Result failed(Status status, const platform::FileFailure& failure = {}) { return {status, failure}; }

// A base is used only when it exists and holds whole records.
Result checkFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile()) return failed(Status::Missing);
  // For example, a file of one record plus 10 bytes is reported as NotABase.
  if (info.size() % tjoueur::layout().size() != 0) return failed(Status::NotABase);
  return {};
}

} // namespace

Result readRecords(const QString& path, std::vector<platform::Record>& records) {
  records.clear();
  if (Result checked = checkFile(path); !checked.ok()) return checked;
  QString error;
  auto all = platform::RecordFile(path, tjoueur::layout()).readAll(&error);
  // A read failure reports position 0 with QFileDevice::ReadError and the reader's message.
  if (!all) return failed(Status::Unreadable, {0, QFileDevice::ReadError, error});
  records = std::move(*all);
  return {};
}

Result readPlayers(const QString& path, std::vector<Player>& players) {
  players.clear();
  std::vector<platform::Record> records;
  const Result result = readRecords(path, records);
  for (const platform::Record& record : records)
    if (!tjoueur::hidden(record)) players.push_back({record.integer(tjoueur::ID), tjoueur::holder(record)});
  return result;
}

Result CreateTable(const QString& path) {
  // An existing path is reported as WriteFailed with no FileFailure.
  if (QFileInfo::exists(path)) return failed(Status::WriteFailed);
  platform::FileFailure failure;
  if (!platform::RecordFile(path, tjoueur::layout()).create({}, &failure))
    return failed(Status::WriteFailed, failure);
  return {};
}

Result WriteToTable(const QString& path, const Holder& holder, bool hidden) {
  if (Result checked = checkFile(path); !checked.ok()) return checked;
  const platform::RecordFile file(path, tjoueur::layout());
  QString error;
  // The record count is taken just before the append, so with 7 records the new player gets ID 7.
  const auto count = file.count(&error);
  if (!count) return failed(Status::Unreadable, {0, QFileDevice::ReadError, error});
  platform::FileFailure failure;
  if (!file.append(tjoueur::make(static_cast<qint32>(*count), holder, hidden), &failure))
    return failed(Status::WriteFailed, failure);
  return {};
}

Result UpdateTable(const QString& path, bool hidden, qint32 ID) {
  if (Result checked = checkFile(path); !checked.ok()) return checked;
  const platform::RecordFile file(path, tjoueur::layout());
  QString error;
  const auto count = file.count(&error);
  if (!count) return failed(Status::Unreadable, {0, QFileDevice::ReadError, error});
  // An ID outside the existing records is reported as NotABase.
  if (ID < 0 || ID >= *count) return failed(Status::NotABase);
  platform::FileFailure failure;
  // The record is rebuilt with an empty holder, so all its texts are cleared, not only the flag.
  if (!file.write(ID, tjoueur::make(ID, {}, hidden), &failure)) return failed(Status::WriteFailed, failure);
  return {};
}

Result writeBase(const QString& path, const std::vector<Player>& players) {
  std::vector<platform::Record> records;
  records.reserve(players.size());
  // Each ID comes from the player's position, not from players[n].ID, and every record is written
  // with the hidden flag clear.
  for (std::size_t n = 0; n < players.size(); ++n)
    records.push_back(tjoueur::make(static_cast<qint32>(n), players[n].holder));
  platform::FileFailure failure;
  if (!platform::RecordFile(path, tjoueur::layout()).create(records, &failure))
    return failed(Status::WriteFailed, failure);
  return {};
}

} // namespace sales::playersbase
