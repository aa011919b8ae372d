#include "games/CreaTirExt.h"

#include "games/TCarte.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "shell/Services.h"

#include <QIODevice>

namespace creatirext {

using gamefile::GameType;

NewGameName checkNewGameName(const ShellServices& services, const QString& typed) {
  NewGameName result;
  result.name = typed.trimmed();
  if (result.name.isEmpty()) return result;
  result.path = gamefile::gamePath(services, result.name);
  const QString folder = services.gamesFolder();
  if (!platform::folderExists(folder)) {
    result.check = NameCheck::NoGamesFolder;
    return result;
  }
  const QString fileName = platform::TraiteNomFic(result.name) + QStringLiteral(".dat");
  const QStringList games = platform::listFiles(folder, QStringLiteral(".dat"));
  const bool used = std::any_of(games.begin(), games.end(), [&](const QString& game) {
    return game.compare(fileName, Qt::CaseInsensitive) == 0;
  });
  result.check = used || platform::fileExists(result.path) ? NameCheck::NameUsed : NameCheck::Ok;
  return result;
}

QString headerCapacity(GameType type, bool english) {
  const int capacity =
      type == GameType::Loto && !english ? gamefile::kCards + 6 * gamefile::kSheets : gamefile::kCards;
  return QString::number(capacity);
}

AutoGame::AutoGame(GameType type, bool english, QString date, RandomSource& random)
    : type_(type), capacity_(headerCapacity(type, english)), date_(date.toLatin1()), random_(&random),
      total_(type == GameType::Loto ? gamefile::kLotoRecords : gamefile::kBingoRecords) {
  keys_.reserve(static_cast<std::size_t>(total_));
  bytes_.reserve(static_cast<qsizetype>(total_) * tcarte::layout().size());
}

bool AutoGame::build(int records) {
  for (const int goal = std::min(built_ + records, total_); built_ < goal;) {
    if (built_ < gamefile::kFirstSheetRecord)
      buildCard();
    else
      buildSheet();
  }
  return done();
}

// Record r of the game: card r, or the header for r = 0, whose random card counts
// among the game's cards for uniqueness.
void AutoGame::buildCard() {
  const int r = built_;
  platform::Record record(tcarte::layout());
  record.setTextBytes(tcarte::Num, QByteArray::number(r));
  record.setTextBytes(tcarte::LgnCarte, type_ == GameType::Loto ? cardgen::LignLo(*random_, keys_, r)
                                                                : cardgen::LignLoBB(*random_, keys_, r));
  record.setTextBytes(tcarte::EtatCarte, "D");
  record.setTextBytes(tcarte::Coupon, "S");
  record.setTextBytes(tcarte::DispA, "AR");
  record.setTextBytes(tcarte::Edit, date_);
  if (r == 0) {
    record.setText(tcarte::Ville, capacity_);
    record.setTextBytes(tcarte::Tel, "A");
    if (type_ == GameType::Bingo) record.setTextBytes(tcarte::DispC, "US");
  }
  bytes_.append(record.bytes());
  ++built_;
}

// The six records of the next sheet of six, with its number on three digits.
void AutoGame::buildSheet() {
  const int sheet = sheetsBuilt() + 1;
  const cardgen::SheetLines lines = cardgen::CreaPlch(*random_, keys_);
  const QByteArray sheetNumber = QByteArray::number(sheet).rightJustified(3, '0');
  for (const QByteArray& cells : lines) {
    const int r = built_;
    platform::Record record(tcarte::layout());
    record.setTextBytes(tcarte::Num, QByteArray::number(r));
    record.setTextBytes(tcarte::LgnCarte, QByteArray::number(r).rightJustified(5, '0') + ',' + cells);
    record.setTextBytes(tcarte::EtatCarte, "D");
    record.setTextBytes(tcarte::Coupon, "S");
    record.setTextBytes(tcarte::DispC, sheetNumber);
    bytes_.append(record.bytes());
    ++built_;
  }
}

bool AutoGame::save(const QString& path, QString* error) const {
  Q_ASSERT(done());
  return platform::replaceFile(
      path, [this](QIODevice& out) { return out.write(bytes_) == bytes_.size(); }, error);
}

bool createAutoGame(const QString& path, GameType type, bool english, const QString& date,
                    RandomSource& random, QString* error) {
  AutoGame game(type, english, date, random);
  game.build(game.totalRecords());
  return game.save(path, error);
}

} // namespace creatirext
