#pragma once

#include "games/CardGenerators.h"
#include "games/GameFile.h"
#include "games/TCarte.h"

#include <QByteArray>
#include <QString>

class ShellServices;

// Creation of automatic games: the name checks and the game file itself (header,
// 10,000 cards and, for 90 balls, 200 sheets of six). The file is built in memory, a
// slice at a time so a window can show progress between slices, and then written in
// one atomic replacement: a failure never leaves a partial game behind.
namespace creatirext {

// Why a typed name cannot become a new game.
enum class NameCheck { Ok, EmptyName, NoGamesFolder, NameUsed };
struct NewGameName {
  NameCheck check = NameCheck::EmptyName;
  QString name; // the typed name without leading and trailing blanks
  QString path; // the game file it gives
};
// The games folder keeps one game per name without regard to case, as on Windows.
NewGameName checkNewGameName(const ShellServices& services, const QString& typed);

// The header's capacity (`Ville`): a French 90-ball game counts its sheet records too.
QString headerCapacity(gamefile::GameType type, bool english);

class AutoGame {
public:
  // `date` is the creation date as the game stores it ("dd/mm/yyyy").
  AutoGame(gamefile::GameType type, bool english, QString date, RandomSource& random);

  gamefile::GameType type() const { return type_; }
  int totalRecords() const { return total_; }
  int builtRecords() const { return built_; }
  bool done() const { return built_ == total_; }
  // Cards built so far (1 to 10000, the header not counted) and whole sheets built.
  int cardsBuilt() const { return std::min(std::max(built_ - 1, 0), gamefile::kCards); }
  int sheetsBuilt() const { return std::max(built_ - gamefile::kFirstSheetRecord, 0) / 6; }

  // Builds at least `records` more records (a sheet's six together) or up to the end;
  // answers done().
  bool build(int records);
  // Writes the built game to `path`, replacing nothing on failure. Call when done().
  bool save(const QString& path, QString* error = nullptr) const;
  const QByteArray& bytes() const { return bytes_; }

private:
  void buildCard();
  void buildSheet();

  gamefile::GameType type_;
  QString capacity_;
  QByteArray date_;
  RandomSource* random_;
  cardgen::CardKeys keys_;
  platform::Record card_{tcarte::layout()};
  platform::Record sheetRecord_{tcarte::layout()};
  QByteArray bytes_;
  int total_;
  int built_ = 0;
};

// The whole creation in one call.
bool createAutoGame(const QString& path, gamefile::GameType type, bool english, const QString& date,
                    RandomSource& random, QString* error = nullptr);

} // namespace creatirext
