#include "games/CreaTirExt.h"

#include "games/TCarte.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "shell/Services.h"

#include <QIODevice>

#include <charconv>
#include <cstring>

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
  card_.setTextBytes(tcarte::EtatCarte, "D");
  card_.setTextBytes(tcarte::Coupon, "S");
  card_.setTextBytes(tcarte::DispA, "AR");
  card_.setTextBytes(tcarte::Edit, date_);
  sheetRecord_.setTextBytes(tcarte::EtatCarte, "D");
  sheetRecord_.setTextBytes(tcarte::Coupon, "S");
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

namespace {

// `value` in decimal, zero-padded to `width`, in `buffer`; no allocation per record.
QByteArrayView decimal(char (&buffer)[12], int value, int width = 1) {
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  const auto length = static_cast<int>(end - buffer);
  if (length < width) {
    std::memmove(buffer + width - length, buffer, static_cast<std::size_t>(length));
    std::memset(buffer, '0', static_cast<std::size_t>(width - length));
  }
  return QByteArrayView(buffer, std::max(length, width));
}

} // namespace

// Record r of the game: card r, or the header for r = 0, whose random card counts
// among the game's cards for uniqueness. The fields every card shares stay set in card_.
void AutoGame::buildCard() {
  const int r = built_;
  char number[12];
  card_.setTextBytes(tcarte::Num, decimal(number, r));
  card_.setTextBytes(tcarte::LgnCarte, type_ == GameType::Loto ? cardgen::LignLo(*random_, keys_, r)
                                                               : cardgen::LignLoBB(*random_, keys_, r));
  if (r == 0) {
    platform::Record header = card_;
    header.setText(tcarte::Ville, capacity_);
    header.setTextBytes(tcarte::Tel, "A");
    if (type_ == GameType::Bingo) header.setTextBytes(tcarte::DispC, "US");
    bytes_.append(header.bytes());
  } else {
    bytes_.append(card_.bytes());
  }
  ++built_;
}

// The six records of the next sheet of six, with its number on three digits.
void AutoGame::buildSheet() {
  const cardgen::SheetLines lines = cardgen::CreaPlch(*random_, keys_);
  char sheet[12];
  sheetRecord_.setTextBytes(tcarte::DispC, decimal(sheet, sheetsBuilt() + 1, 3));
  for (const QByteArray& cells : lines) {
    const int r = built_;
    char number[12];
    sheetRecord_.setTextBytes(tcarte::Num, decimal(number, r));
    char line[5 + 1 + 3 * gamefile::kLotoCells];
    std::memcpy(line, decimal(number, r, 5).data(), 5);
    line[5] = ',';
    std::memcpy(line + 6, cells.constData(), static_cast<std::size_t>(cells.size()));
    sheetRecord_.setTextBytes(tcarte::LgnCarte, QByteArrayView(line, 6 + cells.size()));
    bytes_.append(sheetRecord_.bytes());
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
