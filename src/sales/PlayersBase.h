#pragma once

#include "platform/FileFailure.h"
#include "platform/Record.h"
#include "sales/Holder.h"

#include <QString>

#include <vector>

// A players base: one file of `TJoueur` records in the Adresses folder, without header.
// Players are only appended; a deletion empties the player's record and hides it, so
// every player keeps its number (`ID`) for good.
namespace sales::playersbase {

struct Player {
  qint32 ID = 0;
  Holder holder;
};

// Why a base could not be used. A file whose size is not a whole number of records is
// not a players base (or was cut short): it is neither read nor written.
enum class Status { Ok, Missing, Unreadable, NotABase, WriteFailed };

struct Result {
  Status status = Status::Ok;
  platform::FileFailure failure; // the cause, when reading or writing failed
  bool ok() const { return status == Status::Ok; }
};

// Every record of the base, hidden ones included, in record order.
Result readRecords(const QString& path, std::vector<platform::Record>& records);
// The players shown in lists: records whose hidden flag is 0.
Result readPlayers(const QString& path, std::vector<Player>& players);

// `CreateTable`: a new empty base; fails when the file already exists.
Result CreateTable(const QString& path);
// `WriteToTable`: appends a player whose ID is the count of records before it.
Result WriteToTable(const QString& path, const Holder& holder, bool hidden = false);
// `UpdateTable`: record `ID` keeps its number, loses its texts and takes the hidden flag.
Result UpdateTable(const QString& path, bool hidden, qint32 ID);
// Writes a whole base at once, record n from players[n] (ID n), replacing any old file.
Result writeBase(const QString& path, const std::vector<Player>& players);

} // namespace sales::playersbase
