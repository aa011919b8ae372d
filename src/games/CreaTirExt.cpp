/*
 * Creates, checks and restores the game files made of tcarte records. AutoGame builds an automatic
 * game in memory, one record at a time: single cards come first, then, for 90-ball games, sheets
 * of six, all drawn against one set of uniqueness keys. The finished image is written with
 * replaceFile. A manual game starts as free slots followed by sheets drawn without a uniqueness
 * test, and its counts, status and number checks all read it through GameImage. Updating an old
 * manual file renames it to ANCIEN_ plus its base name, creates a fresh file under the old name,
 * then copies the old records in; if a later step fails, it removes the new file and renames the
 * old one back.
 */
#include "games/CreaTirExt.h"

#include "games/CardState.h"
#include "games/ManualGame.h"
#include "games/TCarte.h"
#include "platform/AtomicFile.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/Progress.h"
#include "shell/DataPaths.h"
#include "shell/FileNameFault.h"
#include "shell/GameListEvents.h"
#include "shell/InterfaceTexts.h"
#include "texts/Common.h"
#include "texts/CreaTirExt.h"

#include <QDate>
#include <QFile>

#include <charconv>
#include <cstring>

namespace games::creatirext {

using games::gamefile::GameType;

// The checks run in this order and stop at the first problem: an empty trimmed name, an unfit file
// name, a missing games folder, a .dat of that name in any letter case, and a write the disk is
// expected to refuse. An empty name returns before any other field is set, and path is filled only
// once the name is fit.
NewGameName checkNewGameName(const DataPaths& paths, const QString& typed) {
  NewGameName result;
  result.name = typed.trimmed();
  if (result.name.isEmpty()) return result;
  const QString fileName = platform::TraiteNomFic(result.name);
  if (platform::nameFault(fileName) != platform::NameFault::None) {
    result.check = NameCheck::UnfitName;
    return result;
  }
  result.path = games::gamefile::gamePath(paths, result.name);
  const QString folder = paths.gamesFolder();
  if (!platform::folderExists(folder)) {
    result.check = NameCheck::NoGamesFolder;
    return result;
  }
  // A folder in the way is the disk's refusal, told with its cause below.
  if (!platform::findFileNoCase(folder, fileName + QStringLiteral(".dat")).isEmpty()) {
    result.check = NameCheck::NameUsed;
  } else if (const auto failure = platform::foreseenWriteFailure(result.path)) {
    result.check = NameCheck::CannotWrite;
    result.failure = *failure;
  } else {
    result.check = NameCheck::Ok;
  }
  return result;
}

// Returns false only for Ok. Every refusal returns true after telling the user why: a write
// failure goes through showCreationFailure with its cause, and every other case through one
// information box.
bool refuseNewGame(const InterfaceTexts& texts, const NewGameName& target) {
  QString refusal;
  switch (target.check) {
  case NameCheck::Ok: return false;
  case NameCheck::EmptyName: refusal = texts.text(texts::EnterGameName); break;
  case NameCheck::UnfitName:
    refusal = shell::unfitNameText(texts, platform::TraiteNomFic(target.name));
    break;
  case NameCheck::NoGamesFolder:
    refusal = texts.text(texts::CardsFileMissing) + u'\n' + texts.text(texts::RestartOrReinstallProgram);
    break;
  case NameCheck::NameUsed:
    refusal = texts.text(texts::GameNameAlreadyUsed) + u'\n' + texts.text(texts::NoTwoGamesWithSameName) +
              u'\n' + texts.text(texts::ChangeEnteredName);
    break;
  case NameCheck::CannotWrite: showCreationFailure(texts, target.failure); return true;
  }
  platform::notices().messageBox(refusal, texts.text(texts::NoteTitle), platform::NoticeIcon::Information);
  return true;
}

void showCreationFailure(const InterfaceTexts& texts, const platform::FileFailure& failure) {
  platform::notices().messageBox(texts.text(texts::FileCreationFailed) + u'\n' +
                                     texts.text(texts::FileReadWriteProblem) + u'\n' +
                                     platform::causeLine(failure, texts.english()),
                                 texts.text(texts::ErrorTitle), platform::NoticeIcon::Error);
}

// Produces the capacity text for the header's Ville field. A non-English 90-ball game also counts
// its sheet cards (kCards plus six per sheet); an English game or a 75-ball game counts kCards
// only.
QString headerCapacity(GameType type, bool english) {
  const int capacity = type == GameType::Loto && !english
                           ? games::gamefile::kCards + 6 * games::gamefile::kSheets
                           : games::gamefile::kCards;
  return QString::number(capacity);
}

// The fields that every card and every sheet record share are set once here, so each record then
// only changes its number and line. The key set and the byte buffer are reserved for the whole
// game, because every record's key and bytes are kept until save.
AutoGame::AutoGame(GameType type, bool english, QString date, RandomSource& random)
    : type_(type), capacity_(headerCapacity(type, english)), date_(date.toLatin1()), random_(&random),
      total_(type == GameType::Loto ? games::gamefile::kLotoRecords : games::gamefile::kBingoRecords) {
  games::setCardState(card_, games::CardState::Available);
  card_.setTextBytes(games::tcarte::Coupon, "S");
  card_.setTextBytes(games::tcarte::DispA, "AR");
  card_.setTextBytes(games::tcarte::Edit, date_);
  games::setCardState(sheetRecord_, games::CardState::Available);
  sheetRecord_.setTextBytes(games::tcarte::Coupon, "S");
  keys_.reserve(static_cast<std::size_t>(total_));
  bytes_.reserve(static_cast<qsizetype>(total_) * games::tcarte::layout().size());
}

bool AutoGame::build(int records) {
  // Builds at most `records` more records and never starts one at or past total_, so the caller
  // can call again until it returns true. Before kFirstSheetRecord each step adds one card; from
  // there each step adds a whole sheet of six, so a call can pass its goal by up to five records.
  for (const int goal = std::min(built_ + records, total_); built_ < goal;) {
    if (built_ < games::gamefile::kFirstSheetRecord)
      buildCard();
    else
      buildSheet();
  }
  return done();
}

namespace {

// `value` in decimal, zero-padded to `width`, in `buffer`; no allocation per record.
QByteArrayView decimal(char (&buffer)[12], int value, int width = 1) {
  // A 32-bit int needs at most 11 characters including its sign, so the 12-byte buffer holds any
  // value.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  const auto length = static_cast<int>(end - buffer);
  // Pads by moving the digits right and filling the front with zeros: value 7 with width 3 gives
  // "007". A number longer than width is returned whole, never cut.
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
  // Num holds plain decimal; only the copy of the number inside LgnCarte is padded to five digits.
  card_.setTextBytes(games::tcarte::Num, decimal(number, r));
  card_.setTextBytes(games::tcarte::LgnCarte, type_ == GameType::Loto
                                                  ? games::cardgen::LignLo(*random_, keys_, r)
                                                  : games::cardgen::LignLoBB(*random_, keys_, r));
  // The header is a copy of card_ carrying the game facts (capacity in Ville, "A" in Tel, "US" in
  // DispC for bingo), so those never reach card_ or the cards built after it.
  if (r == 0) {
    platform::Record header = card_;
    header.setText(games::tcarte::Ville, capacity_);
    header.setTextBytes(games::tcarte::Tel, "A");
    if (type_ == GameType::Bingo) header.setTextBytes(games::tcarte::DispC, "US");
    bytes_.append(header.bytes());
  } else {
    bytes_.append(card_.bytes());
  }
  ++built_;
}

// The six records of the next sheet of six, with its number on three digits.
void AutoGame::buildSheet() {
  // CreaPlch redraws the sheet until none of its six cards' keys is already in keys_, then adds
  // all six, so sheets never repeat a card or any earlier card.
  const games::cardgen::SheetLines lines = games::cardgen::CreaPlch(*random_, keys_);
  char sheet[12];
  // The sheet number is sheetsBuilt() + 1 on three digits: with no sheet built yet it is "001".
  sheetRecord_.setTextBytes(games::tcarte::DispC, decimal(sheet, sheetsBuilt() + 1, 3));
  for (const QByteArray& cells : lines) {
    const int r = built_;
    char number[12];
    sheetRecord_.setTextBytes(games::tcarte::Num, decimal(number, r));
    // Leaves room for a five-digit number, a comma, and the 27 two-character cells with their
    // commas. The lines from CreaPlch carry no number, so it is put in front here.
    char line[5 + 1 + 3 * games::gamefile::kLotoCells];
    std::memcpy(line, decimal(number, r, 5).data(), 5);
    line[5] = ',';
    std::memcpy(line + 6, cells.constData(), static_cast<std::size_t>(cells.size()));
    sheetRecord_.setTextBytes(games::tcarte::LgnCarte, QByteArrayView(line, 6 + cells.size()));
    bytes_.append(sheetRecord_.bytes());
    ++built_;
  }
}

// Only a finished game may be saved; the assert checks this in debug builds only. The whole image
// goes to replaceFile, which reports through `failure`.
bool AutoGame::save(const QString& path, platform::FileFailure* failure) const {
  Q_ASSERT(done());
  return platform::replaceFile(path, bytes_, failure);
}

bool createAutoGame(const QString& path, GameType type, bool english, const QString& date,
                    RandomSource& random, platform::FileFailure* failure) {
  AutoGame game(type, english, date, random);
  // Builds every record in one call, with no point where a caller could stop in between.
  game.build(game.totalRecords());
  return game.save(path, failure);
}

// ---- Manual games ----

QString baseNameMan(const QString& name) {
  // Gives the trimmed name without one trailing .dat in any letter case: " Jeu.DAT " becomes
  // "Jeu".
  QString base = name.trimmed();
  if (base.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive)) base.chop(4);
  return base;
}

QString manualGamePath(const DataPaths& paths, const QString& name) {
  return games::gamefile::gamePath(paths, baseNameMan(name));
}

// The name the old file takes while it is being updated, built from the base name, so "Jeu.dat"
// gives "ANCIEN_Jeu".
QString ancienName(const QString& name) { return QStringLiteral("ANCIEN_") + baseNameMan(name); }

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

// An empty slot: its number on five digits and empty cells ("ZZ" in a bingo centre).
QByteArray emptyLine(int number, GameType type) {
  QByteArray line = games::manual::fiveDigits(number);
  const int cells = type == GameType::Loto ? games::gamefile::kLotoCells : games::gamefile::kBingoCells;
  for (int cell = 0; cell < cells; ++cell)
    line.append(type == GameType::Bingo && cell == 12 ? ",ZZ" : ",00");
  return line;
}

void generationNotice(const QString& text, const QString& title) {
  platform::notices().messageBox(text, title, platform::NoticeIcon::Information);
}

} // namespace

// Records 0 to kCards are free slots with empty lines. Record 0 is a header copy that carries the
// game facts, with "M" in Tel where an automatic game has "A". A 90-ball game then gets kSheets
// real sheets of six.
QByteArray manualGameBytes(GameType type, bool english, const QString& date, RandomSource& random) {
  const int total = type == GameType::Loto ? games::gamefile::kLotoRecords : games::gamefile::kBingoRecords;
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(total) * games::tcarte::layout().size());
  platform::Record slot(games::tcarte::layout());
  games::setCardState(slot, games::CardState::FreeSlot);
  slot.setTextBytes(games::tcarte::Coupon, "S");
  slot.setTextBytes(games::tcarte::DispA, "AR");
  slot.setText(games::tcarte::Edit, date);
  for (int r = 0; r <= games::gamefile::kCards; ++r) {
    slot.setTextBytes(games::tcarte::Num, QByteArray::number(r));
    slot.setTextBytes(games::tcarte::LgnCarte, emptyLine(r, type));
    if (r == 0) {
      platform::Record header = slot;
      header.setText(games::tcarte::Ville, headerCapacity(type, english));
      header.setTextBytes(games::tcarte::Tel, "M");
      if (type == GameType::Bingo) header.setTextBytes(games::tcarte::DispC, "US");
      bytes.append(header.bytes());
    } else {
      bytes.append(slot.bytes());
    }
  }
  if (type == GameType::Bingo) return bytes;
  // Real sheets of six, waiting as free slots like the cards.
  platform::Record sheet(games::tcarte::layout());
  games::setCardState(sheet, games::CardState::FreeSlot);
  sheet.setTextBytes(games::tcarte::Coupon, "S");
  for (int s = 1; s <= games::gamefile::kSheets; ++s) {
    const games::cardgen::SheetLines lines = games::cardgen::GenerePlancheLoto(random);
    sheet.setTextBytes(games::tcarte::DispC, QByteArray::number(s).rightJustified(3, '0'));
    for (const QByteArray& cells : lines) {
      // The record number is read back from the bytes written so far, so the first sheet record
      // follows the last card slot at kCards + 1 with no separate counter.
      const int r = static_cast<int>(bytes.size() / games::tcarte::layout().size());
      sheet.setTextBytes(games::tcarte::Num, QByteArray::number(r));
      sheet.setTextBytes(games::tcarte::LgnCarte, games::manual::fiveDigits(r) + ',' + cells);
      bytes.append(sheet.bytes());
    }
  }
  return bytes;
}

bool CreationFichierJeuMan(const InterfaceTexts& texts, const DataPaths& paths, GameListEvents& events,
                           const QString& kind, const QString& name, bool closingMessage,
                           RandomSource& random) {
  GameType type;
  // Only the kinds "Lt" and "Bn" are known; any other kind returns false without a message and
  // without touching any file.
  if (kind == QLatin1String("Lt"))
    type = GameType::Loto;
  else if (kind == QLatin1String("Bn"))
    type = GameType::Bingo;
  else
    return false;
  // The name is checked, and refused with a message, before any bytes are built.
  const NewGameName target = checkNewGameName(paths, baseNameMan(name));
  if (refuseNewGame(texts, target)) return false;
  bool written = false;
  platform::FileFailure failure;
  {
    platform::ProgressJob gauge(games::gamefile::kCards);
    gauge.step(QStringLiteral("Début - Création du tirage"), 0);
    const QByteArray bytes =
        manualGameBytes(type, texts.english(), QDate::currentDate().toString(kDateFormat), random);
    gauge.step(QStringLiteral("Préparation en cours..."), games::gamefile::kCards);
    if (type == GameType::Loto)
      gauge.step(QStringLiteral("Fin - Création du tirage"), games::gamefile::kCards);
    written = platform::replaceFile(target.path, bytes, &failure);
  }
  if (!written) {
    showCreationFailure(texts, failure);
    // The game list is refreshed on the failure path too, before returning.
    events.CreationListeCarte();
    return false;
  }
  // The cards are typed next, from the hub's "Complete" command: both kinds say so, in the
  // interface language (a 75-ball game whatever the hub asked).
  if (type == GameType::Bingo || closingMessage)
    generationNotice(texts.text(texts::GameFileCreatedEnterCards),
                     texts.text(texts::ManualGameCreationDoneTitle));
  events.CreationListeCarte();
  // Only a 90-ball game is added to the recent files.
  if (type == GameType::Loto) events.FichRecentsCreationNvFic(target.path);
  return true;
}

int ComptageCartesVides(const games::manual::GameImage& image) {
  // -1 stands for an unreadable file, which keeps it apart from a game with no free slot. The
  // header never counts as a free card.
  if (!image.ok()) return -1;
  int free = 0;
  for (int r = 0; r < image.count(); ++r)
    if (image.isFree(r) && !image.isHeader(r)) ++free;
  return free;
}

int ComptageCartesVides(const DataPaths& paths, const QString& name) {
  return ComptageCartesVides(games::manual::GameImage::read(manualGamePath(paths, name)));
}

int ComptageCartesNum(const games::manual::GameImage& image) {
  // Counts every record except the header, free or filled.
  int cards = 0;
  for (int r = 0; r < image.count(); ++r)
    if (!image.isHeader(r)) ++cards;
  return cards;
}

int ComptageCartesNum(const DataPaths& paths, const QString& name) {
  return ComptageCartesNum(games::manual::GameImage::read(manualGamePath(paths, name)));
}

FileStatus EtatFichierJeuMan(const games::manual::GameImage& image) {
  // The order matters. An unreadable file or one without a header is Err. Ten or more free slots
  // make it Nouv, even at full size. Otherwise at least kCards non-header records make it MajN,
  // and fewer make it MajP.
  if (!image.ok() || !image.hasHeader()) return FileStatus::Err;
  if (ComptageCartesVides(image) >= 10) return FileStatus::Nouv;
  if (ComptageCartesNum(image) >= games::gamefile::kCards) return FileStatus::MajN;
  return FileStatus::MajP;
}

FileStatus EtatFichierJeuMan(const DataPaths& paths, const QString& name) {
  return EtatFichierJeuMan(games::manual::GameImage::read(manualGamePath(paths, name)));
}

namespace {

// The five leading digits of a line; nullopt when they are not five digits.
std::optional<int> leadingNumber(QByteArrayView line) {
  // Only the first five bytes are read, so "00042,17,..." gives 42 and the rest of the line is
  // ignored.
  if (line.size() < 5) return std::nullopt;
  int number = 0;
  for (int i = 0; i < 5; ++i) {
    if (line[i] < '0' || line[i] > '9') return std::nullopt;
    number = number * 10 + (line[i] - '0');
  }
  return number;
}

} // namespace

// The next number is one past the largest number found in the lines of records that are not free.
// The first line without five leading digits stops the search and is reported in badRecord, with
// no number. Once the largest reaches kMaxCardNumber, no number is offered.
NextNumber ProchainNumCarteMan(const games::manual::GameImage& image) {
  NextNumber next;
  int largest = 0;
  for (int r = 0; r < image.count(); ++r) {
    if (image.isFree(r)) continue;
    const auto number = leadingNumber(image.text(r, games::tcarte::LgnCarte));
    if (!number) {
      next.badRecord = r;
      return next;
    }
    largest = std::max(largest, *number);
  }
  if (largest < games::manual::kMaxCardNumber) next.number = largest + 1;
  return next;
}

NextNumber ProchainNumCarteMan(const DataPaths& paths, const QString& name) {
  return ProchainNumCarteMan(games::manual::GameImage::read(manualGamePath(paths, name)));
}

NumberCheck EtatNumCarteMan(const InterfaceTexts& texts, const games::manual::GameImage& image,
                            const QString& typed) {
  NumberCheck check;
  const QString text = typed.trimmed();
  if (text.isEmpty()) {
    check.phrase = QStringLiteral(" > Saisir un numéro de carte.");
    return check;
  }
  // Text of up to five characters is padded on the left with zeros and must then be all digits:
  // "42" becomes "00042", which gives 42. "123456" and "4a" are NotANumber.
  const auto number =
      text.size() <= 5 ? leadingNumber(QByteArray(5 - text.size(), '0') + text.toLatin1()) : std::nullopt;
  if (!number) {
    check.answer = NumberCheck::NotANumber;
    return check;
  }
  check.number = *number;
  if (!image.ok()) {
    check.answer = NumberCheck::NoFile;
  } else if (check.number >= image.count()) {
    check.answer = NumberCheck::BeyondFile;
    check.phrase = texts.text(texts::NumberBeyondFileEndSuffix);
  } else if (image.isSlotOf(check.number, check.number) && !image.isFree(check.number)) {
    check.answer = NumberCheck::Used;
    check.phrase = texts.text(texts::NumberUsedCardEditableSuffix);
  } else {
    check.answer = NumberCheck::Free;
    check.phrase = texts.text(texts::NumberAvailableSuffix);
  }
  return check;
}

NumberCheck EtatNumCarteMan(const InterfaceTexts& texts, const DataPaths& paths, const QString& name,
                            const QString& typed) {
  return EtatNumCarteMan(texts, games::manual::GameImage::read(manualGamePath(paths, name)), typed);
}

bool RenommageAncienFichier(const InterfaceTexts& texts, const DataPaths& paths, GameListEvents& events,
                            const QString& name) {
  const QString oldPath = manualGamePath(paths, name);
  const NewGameName target = checkNewGameName(paths, ancienName(name));
  // A missing games folder is reported before the missing-file message. The other refusals, such
  // as a name in use or a write the disk would refuse, come only once the old file is known to
  // exist.
  if (target.check == NameCheck::NoGamesFolder && refuseNewGame(texts, target)) return false;
  if (!platform::fileExists(oldPath)) {
    platform::notices().showMessage(QStringLiteral("Fichier à renommer inexistant."));
    return false;
  }
  if (refuseNewGame(texts, target)) return false;
  // A failed rename returns false without a message, and the game list and recent files are left
  // unchanged.
  if (!QFile::rename(oldPath, target.path)) return false;
  events.CreationListeCarte();
  events.FichRecentsRenommage(target.path);
  return true;
}

bool RepriseAncienFichier(const InterfaceTexts& texts, const DataPaths& paths, const QString& name) {
  if (baseNameMan(name).isEmpty()) {
    platform::notices().showMessage(QStringLiteral("Problème de sélection. Choisir un fichier à reprendre."));
    return false;
  }
  const QString newPath = manualGamePath(paths, name);
  const QString oldPath = manualGamePath(paths, ancienName(name));
  // Both files must exist: the file under the game's own name is written to, and its ANCIEN_ file
  // is read from.
  if (!platform::fileExists(newPath)) {
    generationNotice(QStringLiteral("Fichier absent.\nFichier d'écriture."), QStringLiteral("Remarque..."));
    return false;
  }
  if (!platform::fileExists(oldPath)) {
    generationNotice(QStringLiteral("Fichier absent.\nFichier de lecture."), QStringLiteral("Remarque..."));
    return false;
  }
  platform::FileFailure failure;
  if (!CopieEnrAncienFichier(newPath, oldPath, &failure)) {
    showCreationFailure(texts, failure);
    return false;
  }
  return true;
}

bool CopieEnrAncienFichier(const QString& newPath, const QString& oldPath, platform::FileFailure* failure) {
  const games::manual::GameImage old = games::manual::GameImage::read(oldPath);
  games::manual::GameImage target = games::manual::GameImage::read(newPath);
  // Both images must have been read; the failure of the first one that was not is reported.
  for (const games::manual::GameImage* image :
       {&old, static_cast<const games::manual::GameImage*>(&target)}) {
    if (!image->ok()) {
      if (failure) *failure = image->failure();
      return false;
    }
  }
  // Each old record overwrites the record at the same index in the new file, and the header gets
  // "AR" back in DispA. Records of the new file past the old count stay as they were created.
  for (int r = 0; r < old.count(); ++r) {
    platform::Record record = old.record(r);
    if (r == 0) record.setTextBytes(games::tcarte::DispA, "AR");
    target.put(r, record);
  }
  return target.save(newPath, failure);
}

bool MiseAJourAncienFichier(const InterfaceTexts& texts, const DataPaths& paths, GameListEvents& events,
                            const QString& name, RandomSource& random) {
  // The steps run in order: rename the old file away, create a fresh 90-ball game under the name
  // without the closing notice, then copy the old records in. A failed rename stops before
  // anything has changed.
  if (!RenommageAncienFichier(texts, paths, events, name)) return false;
  if (CreationFichierJeuMan(texts, paths, events, QStringLiteral("Lt"), name, false, random) &&
      RepriseAncienFichier(texts, paths, name))
    return true;
  // Put the game back as it was: the half-made new file goes, the old one takes its name.
  const QString path = manualGamePath(paths, name);
  // The new file is removed only if it exists, so a creation that wrote nothing still lets the old
  // file take its name back.
  if (platform::fileExists(path)) QFile::remove(path);
  QFile::rename(manualGamePath(paths, ancienName(name)), path);
  events.CreationListeCarte();
  events.FichRecentsRenommage(path);
  return false;
}

} // namespace games::creatirext
