#pragma once

#include "games/CardGenerators.h"
#include "games/GameFile.h"
#include "games/TCarte.h"
#include "platform/FileFailure.h"

#include <QByteArray>
#include <QString>

class DataPaths;
struct GameListEvents;
class InterfaceTexts;
namespace games::manual {
class GameImage;
}

// Creation of automatic games: the name checks and the game file itself (header,
// 10,000 cards and, for 90 balls, 200 sheets of six). The file is built in memory, a
// slice at a time so a window can show progress between slices, and then written in
// one atomic replacement: a failure never leaves a partial game behind.
namespace games::creatirext {

// Why a typed name cannot become a new game. CannotWrite: the file could not be written
// (a name too long for the disk, a folder in the way, a games folder that takes no file),
// known before the game is built.
enum class NameCheck { Ok, EmptyName, UnfitName, NoGamesFolder, NameUsed, CannotWrite };
struct NewGameName {
  NameCheck check = NameCheck::EmptyName;
  QString name;                  // the typed name without leading and trailing blanks
  QString path;                  // the game file it gives
  platform::FileFailure failure; // why, for CannotWrite
};
// The games folder keeps one game per name without regard to case.
NewGameName checkNewGameName(const DataPaths& paths, const QString& typed);
// Shows why the name cannot become a new game: an information box (titled `texts::NoteTitle`), or
// for CannotWrite the error box of a failed creation. True when the name was refused.
bool refuseNewGame(const InterfaceTexts& texts, const NewGameName& target);
// The error box of a game file that could not be written, its cause on the last line.
void showCreationFailure(const InterfaceTexts& texts, const platform::FileFailure& failure);

// The header's capacity (`Ville`): a French 90-ball game counts its sheet records too.
QString headerCapacity(games::gamefile::GameType type, bool english);

class AutoGame {
public:
  // `date` is the creation date as the game stores it ("dd/mm/yyyy").
  AutoGame(games::gamefile::GameType type, bool english, QString date, RandomSource& random);

  games::gamefile::GameType type() const { return type_; }
  int totalRecords() const { return total_; }
  int builtRecords() const { return built_; }
  bool done() const { return built_ == total_; }
  // Cards built so far (1 to 10000, the header not counted) and whole sheets built.
  int cardsBuilt() const { return std::min(std::max(built_ - 1, 0), games::gamefile::kCards); }
  int sheetsBuilt() const { return std::max(built_ - games::gamefile::kFirstSheetRecord, 0) / 6; }

  // Builds at least `records` more records (a sheet's six together) or up to the end;
  // answers done().
  bool build(int records);
  // Writes the built game to `path`, replacing nothing on failure. Call when done().
  bool save(const QString& path, platform::FileFailure* failure = nullptr) const;
  const QByteArray& bytes() const { return bytes_; }

private:
  void buildCard();
  void buildSheet();

  games::gamefile::GameType type_;
  QString capacity_;
  QByteArray date_;
  RandomSource* random_;
  games::cardgen::CardKeys keys_;
  platform::Record card_{games::tcarte::layout()};
  platform::Record sheetRecord_{games::tcarte::layout()};
  QByteArray bytes_;
  int total_;
  int built_ = 0;
};

// The whole creation in one call.
bool createAutoGame(const QString& path, games::gamefile::GameType type, bool english, const QString& date,
                    RandomSource& random, platform::FileFailure* failure = nullptr);

// Manual games: the organiser types the cards of existing paper cards into a file of
// empty numbered slots ("Z"). The engine creates that file, tells its status, proposes
// the next card number, checks a typed number, and brings a file of the earlier layout
// (cards one after another, no slots) to the numbered one. It answers; the windows
// decide what to show and where.

// The game's name without blanks around it and without a final ".dat" in any case.
QString baseNameMan(const QString& name);
// Its file in the games folder (the name made fit by TraiteNomFic, then ".dat").
QString manualGamePath(const DataPaths& paths, const QString& name);

// The empty manual file: header, 10,000 slots and, for 90 balls, 200 real sheets of six
// in state "Z".
QByteArray manualGameBytes(games::gamefile::GameType type, bool english, const QString& date,
                           RandomSource& random);

// Creates the manual game of kind "Lt" or "Bn" (any other kind does nothing) with its
// checks and messages; `closingMessage` asks for the closing box of a 90-ball game.
// True when the file was written.
bool CreationFichierJeuMan(const InterfaceTexts& texts, const DataPaths& paths, GameListEvents& events,
                           const QString& kind, const QString& name, bool closingMessage,
                           RandomSource& random = systemRandom());

// Free slots ("Z" records other than the header); -1 when the file cannot be read.
int ComptageCartesVides(const games::manual::GameImage& image);
int ComptageCartesVides(const DataPaths& paths, const QString& name);
// Card records (every record but the header); 0 when there is no file.
int ComptageCartesNum(const games::manual::GameImage& image);
int ComptageCartesNum(const DataPaths& paths, const QString& name);

enum class FileStatus {
  Nouv, // numbered layout with room left: a card goes into the slot of its number
  MajN, // no room left but 10,000 card records or more: cards are appended
  MajP, // earlier layout: cards are appended and the update is offered
  Err,  // missing, unreadable, or no header in record 0
};
FileStatus EtatFichierJeuMan(const games::manual::GameImage& image);
FileStatus EtatFichierJeuMan(const DataPaths& paths, const QString& name);

// 1 + the largest number among the cards not in state "Z". A card whose line carries
// no number, or a largest number that leaves no five-digit number after it, gives no
// proposal: `badRecord` names the card record at fault, or stays -1 when the numbers ran out.
struct NextNumber {
  int number = 0; // 0 when there is no proposal
  int badRecord = -1;
  bool ok() const { return number > 0; }
};
NextNumber ProchainNumCarteMan(const games::manual::GameImage& image);
NextNumber ProchainNumCarteMan(const DataPaths& paths, const QString& name);

// A typed card number against the file.
struct NumberCheck {
  enum Answer {
    Empty,      // nothing typed
    Used,       // record n holds card n, entered
    Free,       // anything else: the number can take a new card
    NotANumber, // the text is no whole number from 0 to 99999
    BeyondFile, // the file holds no record of that number
    NoFile,     // the file is missing or unreadable
  };
  Answer answer = Empty;
  int number = 0;
  QString phrase; // what the information line shows after the number
};
NumberCheck EtatNumCarteMan(const InterfaceTexts& texts, const games::manual::GameImage& image,
                            const QString& typed);
NumberCheck EtatNumCarteMan(const InterfaceTexts& texts, const DataPaths& paths, const QString& name,
                            const QString& typed);

// The update of a file of the earlier layout. Each step shows its own refusals and
// errors and answers whether it succeeded.
// Renames the game's file to "ANCIEN_" + its name.
bool RenommageAncienFichier(const InterfaceTexts& texts, const DataPaths& paths, GameListEvents& events,
                            const QString& name);
// Copies the "ANCIEN_" file into the game's new file.
bool RepriseAncienFichier(const InterfaceTexts& texts, const DataPaths& paths, const QString& name);
// Every record of the old file to the same place of the new one (the header marked "AR"),
// written in one replacement of the new file.
bool CopieEnrAncienFichier(const QString& newPath, const QString& oldPath,
                           platform::FileFailure* failure = nullptr);
// The three steps in order. When the creation or the copy fails, the new file goes and
// the old file takes its name back: the game is as it was before the update.
bool MiseAJourAncienFichier(const InterfaceTexts& texts, const DataPaths& paths, GameListEvents& events,
                            const QString& name, RandomSource& random = systemRandom());
// "ANCIEN_" + the name, as the update renames a file.
QString ancienName(const QString& name);

} // namespace games::creatirext
