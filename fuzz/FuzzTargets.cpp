#include "FuzzTargets.h"

#include "app/takeover/AAFichReprise.h"
#include "draw/TMasque.h"
#include "games/GameFile.h"
#include "games/LgnImpCarte.h"
#include "games/ManualGame.h"
#include "models/PresModelStore.h"
#include "platform/Cp1252.h"
#include "platform/Pictures.h"
#include "platform/RecordJournal.h"
#include "platform/ZipArchive.h"
#include "printing/AfficheStore.h"
#include "printing/CardSelection.h"
#include "printing/TombolaFiles.h"
#include "sales/PlayersBase.h"
#include "shell/DataPaths.h"
#include "shell/InterfaceTexts.h"
#include "shell/MsgLang.h"
#include "shell/Texts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzz {
namespace {

// One folder for the whole run: the readers that take a path read the input from a file.
const QTemporaryDir& folder() {
  static const QTemporaryDir dir;
  return dir;
}

QString written(const QString& name, QByteArrayView input) {
  const QString path = folder().filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(input.data(), input.size());
  return path;
}

QString text(QByteArrayView input) { return platform::cp1252::decode(input.data(), input.size()); }

bool gameFile(QByteArrayView input) { return games::gamefile::readHeader(written("game.dat", input)).ok(); }

bool manualGame(QByteArrayView input) {
  const games::manual::GameImage image = games::manual::GameImage::read(written("manual.dat", input));
  if (!image.ok() || !image.hasHeader()) return false;
  for (int number = 1; number < image.count(); ++number)
    games::manual::readCard(image, number);
  games::manual::listLines(image, 3);
  games::manual::listLines(image, 5);
  return true;
}

bool printLine(QByteArrayView input) {
  const QString line = text(input);
  const bool loto = LgnImpCarte::parse(line, games::gamefile::kLotoCells).has_value();
  return LgnImpCarte::parse(line, games::gamefile::kBingoCells).has_value() || loto;
}

// Three lines: the first number, the last number and the series.
bool selection(QByteArrayView input) {
  static const CardListIndex list([] {
    QStringList entries;
    for (int n = 1; n <= 500; n += 3)
      entries << QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
    return entries;
  }());
  const QStringList parts = text(input).split(u'\n');
  return VerActSL(parts.value(0), parts.value(1), parts.value(2), list, [](int) {});
}

// The data folders of the run, with the folders the readers below look in.
const DataPaths& dataPaths() {
  static const DataPaths paths = [] {
    DataPaths p(QStringLiteral("ZWK"), true, folder().path());
    for (const QString& f : {p.STR_CHEM_PRES, p.STR_CHEM_PRES_BNG, p.STR_CHEM_AFFCH_BDD_SL,
                             p.STR_CHEM_TMBLA_BDD_SL, p.STR_CHEM_TMBLA_MD_SL, p.STR_CHEM_ADRESSES_SL})
      QDir().mkpath(p.fullPath(f));
    return p;
  }();
  return paths;
}

// Writes the input as `name` in the data folder `folder`.
void writtenAt(const QString& folder, const QString& name, QByteArrayView input) {
  QFile file(dataPaths().fullPath(folder) + name);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(input.data(), input.size());
}

bool modelFile(QByteArrayView input) {
  static const InterfaceTexts texts(QStringLiteral("Eng"), QStringLiteral("ZWK"));
  const DataPaths& paths = dataPaths();
  QFile::remove(paths.fullPath(paths.STR_CHEM_PRES_SL_BNG) + QStringLiteral("Fuzz.dat"));
  writtenAt(paths.STR_CHEM_PRES_SL, QStringLiteral("Fuzz.dat"), input);
  models::tprespers::Model model;
  return models::PresModelStore(texts, paths).LectFichPresentation(QStringLiteral("Fuzz.dat"), model) ==
         models::ReadResult::Read;
}

bool posterFile(QByteArrayView input) {
  const DataPaths& paths = dataPaths();
  writtenAt(paths.STR_CHEM_AFFCH_BDD_SL, QStringLiteral("Fuzz.dat"), input);
  return printing::affiche::AfficheStore(paths).read(QStringLiteral("Fuzz.dat")).has_value();
}

// The same input as a raffle's template and as its series of tickets.
bool raffleFiles(QByteArrayView input) {
  const DataPaths& paths = dataPaths();
  writtenAt(paths.STR_CHEM_TMBLA_MD_SL, QStringLiteral("Fuzz.dat"), input);
  writtenAt(paths.STR_CHEM_TMBLA_BDD_SL, QStringLiteral("Fuzz.dat"), input);
  const printing::tombola::TombolaStore store(paths);
  const bool read = store.readTemplate(QStringLiteral("Fuzz.dat")).has_value();
  store.tickets(QStringLiteral("Fuzz.dat"), printing::tombola::kFree);
  return read;
}

bool playersBase(QByteArrayView input) {
  const DataPaths& paths = dataPaths();
  writtenAt(paths.STR_CHEM_ADRESSES_SL, QStringLiteral("Fuzz.dat"), input);
  const QString path = paths.fullPath(paths.STR_CHEM_ADRESSES_SL) + QStringLiteral("Fuzz.dat");
  std::vector<sales::playersbase::Player> players;
  return sales::playersbase::readPlayers(path, players).ok();
}

// An earlier product's cards or addresses taken over, and the file made of them read back.
bool takeoverCards(QByteArrayView input) {
  const QString converted = folder().filePath("taken-over-cards.dat");
  QFile::remove(converted);
  if (takeover::CreaCarteTransfert(converted, written("earlier-cards.dat", input)) !=
      takeover::Converted::Written)
    return false;
  games::gamefile::readHeader(converted);
  return true;
}

bool takeoverAddresses(QByteArrayView input) {
  const QString converted = folder().filePath("taken-over-addresses.dat");
  QFile::remove(converted);
  if (takeover::CreaBaseUtilsTransfert(converted, written("earlier-addresses.dat", input)) !=
      takeover::Converted::Written)
    return false;
  std::vector<sales::playersbase::Player> players;
  sales::playersbase::readPlayers(converted, players);
  return true;
}

bool patternFile(QByteArrayView input) {
  const QString path = written("LstPtrn.dat", input);
  const auto choices = draw::tmasque::choices(path);
  for (int id = 0; id < 4; ++id) {
    draw::tmasque::patternName(path, id);
    draw::tmasque::patternSquares(path, id);
  }
  return choices.has_value();
}

bool textTables(QByteArrayView input) {
  QStringList problems;
  const Texts texts = Texts::parse(input.toByteArray(), &problems);
  const WordFields fields = WordFields::of(true, QStringLiteral("ZWK"));
  for (int id = 0; id <= 1428; id += 7) {
    texts.lookup(Texts::Table::Lgn, id, true, fields);
    texts.lookup(Texts::Table::LgnC, id, false, fields);
  }
  return problems.isEmpty();
}

bool languageFile(QByteArrayView input) {
  setLangFolder(folder().path() + u'/');
  written("1033.lng", input);
  ChargeFichLng(1033);
  return true;
}

bool windows1252(QByteArrayView input) {
  platform::cp1252::encode(text(input));
  return true;
}

bool picture(QByteArrayView input) {
  return platform::loadPicture(written("picture", input)).status == platform::PictureStatus::Loaded;
}

// A backup restored into a folder of its own: whatever the archive says, nothing may
// appear beside that folder.
bool backupArchive(QByteArrayView input) {
  QDir base(folder().filePath("backup"));
  base.removeRecursively();
  base.mkpath("root");
  const QString archive = base.filePath("Loto.zip");
  QFile file(archive);
  if (file.open(QIODevice::WriteOnly)) file.write(input.data(), input.size());
  file.close();
  const bool restored = platform::zip::extractArchive(archive, base.filePath("root")).status ==
                        platform::zip::ExtractOutcome::Done;
  if (base.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) !=
      QStringList{"Loto.zip", "root"})
    qFatal("a restore wrote outside its folder");
  return restored;
}

// A journal found beside a fixed data file, which crosses two 512-byte boundaries: played
// back only when it is the file's own; anything else leaves the file as it was, and no
// journal of ours stays either way (a file of a journal's name without our header is a
// user's, left as it is). An even first byte ends the journal with the right checksum over
// the bytes after it, so that its spans, pieces and sizes are reached; an odd one leaves it
// as it stands.
bool journalPlayback(QByteArrayView input) {
  static const QByteArray data = QByteArray("0123456789abcdef").repeated(72);
  const QString file = written("journalled.dat", data);
  QByteArray journal = input.isEmpty() ? QByteArray() : input.sliced(1).toByteArray();
  if (!input.isEmpty() && input[0] % 2 == 0)
    journal += QCryptographicHash::hash(journal, QCryptographicHash::Sha256);
  const QString journalPath = written("journalled.dat.pellandra~journal", journal);
  const platform::journal::PlayBack outcome = platform::journal::playBack(file);
  if (platform::journal::isJournalHead(journal.left(platform::journal::headLength()))) {
    if (QFile::exists(journalPath)) qFatal("a journal stayed after its playback");
  } else {
    QFile kept(journalPath);
    if (!kept.open(QIODevice::ReadOnly) || kept.readAll() != journal) qFatal("a user's file was touched");
  }
  QFile after(file);
  if (!after.open(QIODevice::ReadOnly) || after.size() > data.size()) qFatal("a playback grew the file");
  if (outcome != platform::journal::PlayBack::Restored && after.readAll() != data)
    qFatal("a journal not played back changed the file");
  return outcome == platform::journal::PlayBack::Restored;
}

} // namespace

const std::vector<Target>& targets() {
  static const std::vector<Target> all = {
      {"gamefile", gameFile, true},
      {"manualgame", manualGame, true},
      {"printline", printLine, true},
      {"selection", selection, true},
      {"modelfile", modelFile, true},
      {"patternfile", patternFile, true},
      {"texttables", textTables, true},
      {"lng", languageFile, false},
      {"cp1252", windows1252, false},
      {"pictures", picture, true},
      {"poster", posterFile, true},
      {"raffle", raffleFiles, true},
      {"backup", backupArchive, true},
      {"journal", journalPlayback, true},
      {"playersbase", playersBase, true},
      {"takeovercards", takeoverCards, false},
      {"takeoveraddresses", takeoverAddresses, false},
  };
  return all;
}

const Target* target(const QString& name) {
  for (const Target& t : targets())
    if (name == QLatin1String(t.name)) return &t;
  return nullptr;
}

} // namespace fuzz
