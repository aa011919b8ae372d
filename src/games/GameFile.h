#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>
#include <vector>

class DataPaths;

// The game file: record n holds card n, record 0 the header, and a 90-ball game keeps
// its 200 sheets of six in records 10001 to 11200. Every reader and writer of games
// takes its numbers and look-ups from here.
namespace games::gamefile {

enum class GameType { Loto, Bingo }; // 90 balls, 75 balls

constexpr int kCards = 10000; // cards of an automatic game
constexpr int kSheets = 200;  // sheets of six of a 90-ball game
constexpr int kFirstSheetRecord = kCards + 1;
constexpr int kLotoRecords = kCards + 1 + 6 * kSheets; // 11,201 with the header
constexpr int kBingoRecords = kCards + 1;              // 10,001 with the header
constexpr int kLotoCells = 27;                         // 9 columns of 3 rows
constexpr int kBingoCells = 25;                        // 5 columns of 5 rows, free centre 13th

// The file of a game in the games folder: the name made fit by TraiteNomFic, then ".dat".
QString gamePath(const DataPaths& paths, const QString& gameName);

// Cells of a card line: 0 is an empty cell ("00"), kFree the free centre ("ZZ").
constexpr int kFree = -1;
struct CardLine {
  int number = 0; // the five leading digits; 0 for the header
  std::vector<int> cells;
  GameType type() const { return cells.size() == kBingoCells ? GameType::Bingo : GameType::Loto; }
};

// `LgnCarte`: five digits, then 27 (90 balls) or 25 (75 balls) two-character cells, each
// preceded by a comma. nullopt for anything else, including the "VV" of a draw in memory.
std::optional<CardLine> parseLgnCarte(QStringView line);
QString formatLgnCarte(int number, std::span<const int> cells);
// Readers recognise the header's line by its number "00000".
inline bool isHeaderLine(QStringView line) { return line.startsWith(u"00000"); }

// What record 0 says about its game. A missing, short, unreadable or foreign file never
// throws: `status` tells what went wrong and the fields stay empty.
struct GameHeader {
  enum Status { Ok, Missing, Unreadable, TooShort, NotAHeader };
  Status status = Missing;
  QString error;     // the system's reason, when unreadable
  QString type;      // `DispC`: "US" for a 75-ball game, empty for 90 balls
  QString kind;      // `Tel`: "A" automatic, "M" manual
  QString capacity;  // `Ville`: the number of records card edition scans
  QString barcodeId; // `InfMB` as stored: seven digits padded to 17, or empty
  bool ok() const { return status == Ok; }
  GameType gameType() const { return type == QLatin1String("US") ? GameType::Bingo : GameType::Loto; }
};
GameHeader readHeader(const QString& path);

} // namespace games::gamefile
