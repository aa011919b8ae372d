#pragma once

#include "games/CardState.h"
#include "games/GameFile.h"
#include "games/TCarte.h"
#include "platform/FileFailure.h"
#include "platform/Record.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <set>
#include <vector>

// A manual game file as the entry windows work on it: read whole, changed in memory, and
// the records changed written back together in place, so that a failed add, modification
// or block leaves the file as it was. The writers only ever touch the slot of their own card.
namespace games::manual {

// The largest number a card line can carry on its five digits.
constexpr int kMaxCardNumber = 99999;

// The card number on five digits ("00057").
QByteArray fiveDigits(int number);

class GameImage {
public:
  enum class Status { Ok, Missing, Unreadable };

  // Reads the whole file; a trailing partial record is left out.
  static GameImage read(const QString& path);
  GameImage() = default;
  explicit GameImage(QByteArray bytes);

  Status status() const { return status_; }
  const platform::FileFailure& failure() const { return failure_; }
  bool ok() const { return status_ == Status::Ok; }
  int count() const { return count_; }
  const QByteArray& bytes() const { return bytes_; }

  // The stored bytes of a field's text, its length byte clamped to the capacity.
  QByteArrayView text(int record, games::tcarte::Field field) const;
  platform::Record record(int index) const;
  // Replaces record `index`, or appends it when `index` is the count.
  void put(int index, const platform::Record& record);
  // Writes the whole file anew (a new game).
  bool save(const QString& path, platform::FileFailure* failure = nullptr) const;
  // Writes the records put since the file was read, each at its place, in one change.
  bool saveChanges(const QString& path, platform::FileFailure* failure = nullptr);

  // Record 0 reads as a header: its line begins "00000" and its number reads 0.
  bool hasHeader() const;
  bool isHeader(int index) const { return text(index, games::tcarte::LgnCarte).startsWith("00000"); }
  // Record `index` is the slot of card `number`: its line begins with that number.
  bool isSlotOf(int index, int number) const;
  CardState state(int index) const { return cardState(text(index, games::tcarte::EtatCarte)); }
  bool isFree(int index) const { return state(index) == CardState::FreeSlot; }

private:
  Status status_ = Status::Ok;
  platform::FileFailure failure_;
  QByteArray bytes_;
  int count_ = 0;
  std::set<int> changed_;
};

// What the entry windows write for one card; the texts are already laid out as stored.
struct CardEntry {
  int number = 0;
  QByteArray cells; // the cells column by column, comma-joined ("01,02,00,...")
  bool inPlay = false;
  QString infA, infB, infMA, infMB;
  QString nom, prenom;
  QString date; // when the entry window was prepared
};

enum class WriteResult {
  Written,
  NotASlot,     // record n does not hold card n's slot: nothing is written
  SlotUsed,     // an add would overwrite an entered card
  BeyondFile,   // no record of that number
  NumberTooBig, // an appended card would need six digits
  Unreadable,   // the file could not be read
  WriteFailed,  // the file could not be written: it is unchanged
};

// The slot writer: card n into record n, keeping the fields the entry does not own.
// `add` refuses a slot that already holds an entered card.
WriteResult writeSlot(const QString& path, const CardEntry& card, bool add, GameImage* after = nullptr,
                      platform::FileFailure* failure = nullptr);
// The append writer: a new record after the last one, numbered by the record count.
// `card.number` is ignored and set to the number given.
WriteResult appendCard(const QString& path, CardEntry& card, GameImage* after = nullptr,
                       platform::FileFailure* failure = nullptr);

// Blocking and unblocking card n. The loto entry blocks cards out of play and in play,
// and puts a blocked card back in play or out of play by `inPlay`; the bingo entry only
// swaps out of play and blocked.
enum class BlockRules { Loto, Bingo };
struct BlockResult {
  WriteResult result = WriteResult::Written;
  CardState state = CardState::Unknown; // the card's state afterwards
};
BlockResult toggleBlock(const QString& path, int number, BlockRules rules, bool inPlay,
                        GameImage* after = nullptr, platform::FileFailure* failure = nullptr);

// A record whose line ends with these cells: the card exists already in the game.
bool hasSameCard(const GameImage& image, const QByteArray& cells);

// The lines of the card list: every record out of play, blocked or in play but the header,
// "NNNNN  S  >  " then each row as ".cc" per cell and ".-". With `shown`, the same cards
// as the organiser reads them, one entry of several lines each: number, state and holder,
// then each row as in the card list, indented, on a line of its own.
QStringList listLines(const GameImage& image, int rows, QStringList* shown = nullptr);

// The card of record n when it holds card n: its line and its stored fields.
struct StoredCard {
  bool found = false;
  CardState state = CardState::Unknown;
  QString line, infA, infB, infMA, infMB, nom, prenom;
};
StoredCard readCard(const GameImage& image, int number);

} // namespace games::manual
