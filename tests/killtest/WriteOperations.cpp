/*
 * Builds the crash test's write operations on top of the program's own stores. prepare lays out
 * the data folders and the starting file for one operation, run performs that operation towards
 * version 0 or 1, and target names the file run changes so it can be compared with both expected
 * contents. All three reach their paths through one ShellServices cached per folder, so the paths
 * they compute agree. Seeds, card texts, dates and holder names are fixed constants, so each
 * version always gets the same inputs. prepare must come before run for the same folder and
 * operation.
 */
#include "WriteOperations.h"

#include "draw/EchangeData.h"
#include "draw/ExoResults.h"
#include "draw/TMasque.h"
#include "games/CreaTirExt.h"
#include "games/ManualGame.h"
#include "models/PresModelStore.h"
#include "platform/AtomicFile.h"
#include "platform/PageRenderer.h"
#include "platform/RecordFile.h"
#include "platform/ZipArchive.h"
#include "printing/AfficheStore.h"
#include "printing/AfficheValues.h"
#include "printing/CardEdition.h"
#include "printing/TombolaFiles.h"
#include "sales/DirectSale.h"
#include "sales/GameCards.h"
#include "sales/PlayersBase.h"
#include "shell/DataFolders.h"
#include "shell/ExImpZip.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace killtest {

namespace {

// The one date every game, card and edition is written with, so it never varies between runs.
const QString kDate = QStringLiteral("09/03/2024");
// The card number used by the manual, sale and distribution operations; run spells it "00007"
// where it names the card as text.
constexpr int kCard = 7;

// Services over the folder as the local application data, so every data folder lies in it.
const ShellServices& services(const QString& folder) {
  // One instance per folder for the whole process, so later calls for the same folder return the
  // same object. References stay valid because each instance lives behind a unique_ptr in a
  // std::map, whose nodes never move.
  static std::map<QString, std::unique_ptr<ShellServices>> byFolder;
  auto& s = byFolder[folder];
  if (!s) s = std::make_unique<ShellServices>(QStringLiteral("Eng"), QStringLiteral("ZWK"), folder);
  return *s;
}

// The game file that most operations change and that target falls back on.
QString gamePath(const QString& folder) {
  return services(folder).gamesFolder() + QStringLiteral("Loto.dat");
}
// A copy of the freshly created manual game, kept outside the data folders; manual-add version 0
// takes card 7's record back from it.
QString pristinePath(const QString& folder) { return folder + QStringLiteral("/pristine.dat"); }

// Deterministic draws: the same version gives the same game.
LcgRandom seeded(int version) {
  // The seed source always returns 1000 plus the version: 1000 for version 0, 1001 for version 1
  // and 1007 for the moves game.
  return LcgRandom([version] { return std::uint64_t(1000 + version); });
}

// Builds card 7 as a comma-separated list of 27 two-digit cells. Each cell whose index is a
// multiple of 3 holds 10 * (index / 3) + 1 + version, and the others hold 00. Version 0 thus
// starts "01,00,00,11,00,00", and its last filled cell (index 24) is 81. Version 1 shifts every
// filled cell up by one, giving 02, 12 … 82. The holder name also changes with the version.
games::manual::CardEntry card(int version) {
  games::manual::CardEntry entry;
  entry.number = kCard;
  QByteArray cells;
  for (int cell = 0; cell < 27; ++cell)
    cells += (cell ? "," : "") +
             QByteArray::number(cell % 3 ? 0 : 10 * (cell / 3) + 1 + version).rightJustified(2, '0');
  entry.cells = cells;
  entry.nom = version ? QStringLiteral("Martin") : QStringLiteral("Durand");
  entry.date = kDate;
  return entry;
}

// The game the card moves play on: record 1 holds card 1, in play or out of it.
void writeMovesGame(const QString& path) {
  LcgRandom random = seeded(7);
  games::manual::GameImage image(
      games::creatirext::manualGameBytes(games::gamefile::GameType::Loto, true, kDate, random));
  platform::Record first = image.record(1);
  // Record 1's EtatCarte is set and put back before the save; moves version 0 moves this card in
  // and version 1 moves it out.
  first.setText(games::tcarte::EtatCarte, QStringLiteral("J"));
  image.put(1, first);
  image.save(path);
}

// A partial record after the last whole one: every change keeps it.
const QByteArray kStrayTail(100, '\x5a');

// The two data roots the backup archives and the restore brings back, each written once,
// so that their archives never differ by a date.
QString sourceRoot(const QString& folder, int version) {
  // For example, version 1 gives folder/Source1.
  return folder + QStringLiteral("/Source%1").arg(version);
}
QString archivePath(const QString& folder, int version) {
  // For example, version 0 gives Sauvegardes/Loto_Sauvegarde0.zip, while backup itself writes the
  // unversioned archive that target names.
  return folder + QStringLiteral("/Sauvegardes/Loto_Sauvegarde%1.zip").arg(version);
}
// Each root gets a games folder and an addresses folder. The game is generated with the version's
// seed. The addresses file holds 300 + version copies of 'a' + version, so version 0 has 300 bytes
// of 'a' and version 1 has 301 bytes of 'b'.
void writeSourceRoots(const QString& folder) {
  for (int version : {0, 1}) {
    const QString root = sourceRoot(folder, version);
    QDir().mkpath(root + QStringLiteral("/Cartes"));
    QDir().mkpath(root + QStringLiteral("/Adresses"));
    LcgRandom random = seeded(version);
    platform::replaceFile(
        root + QStringLiteral("/Cartes/Loto.dat"),
        games::creatirext::manualGameBytes(games::gamefile::GameType::Loto, true, kDate, random));
    platform::replaceFile(root + QStringLiteral("/Adresses/Kill.dat"),
                          QByteArray(300 + version, 'a' + version));
  }
}

// The poster and raffle names handed to their stores; target derives both files from these same
// names through the stores.
const QString kPoster = QStringLiteral("Kill.dat");
const QString kRaffle = QStringLiteral("Kill.dat");

// A manual game whose card 7 is out of play ("E"): for sale, and free to hand out.
void writeSalesGame(const QString& folder) {
  // Seed 0 gives the same starting game to sale, distribution and sale-tail. The whole file is
  // replaced first, then writeSlot puts card(0) into its slot.
  LcgRandom random = seeded(0);
  platform::replaceFile(gamePath(folder), games::creatirext::manualGameBytes(games::gamefile::GameType::Loto,
                                                                             true, kDate, random));
  games::manual::writeSlot(gamePath(folder), card(0), true);
}

// The holder that distribution assigns and sale sells card 7 to, and also the single row the
// players table starts with.
sales::Holder buyer() {
  sales::Holder holder;
  holder.Nom = QStringLiteral("Martin");
  holder.Ville = QStringLiteral("Lyon");
  return holder;
}

// Starts from emptyValues and changes only LH1, so the two versions differ in that one value.
QStringList poster(int version) {
  QStringList values = printing::affiche::emptyValues();
  values[printing::affiche::LH1] = version ? QStringLiteral("SOIREE - LOTO") : QStringLiteral("Grand loto");
  return values;
}

} // namespace

// 2000 copies of 'A' for version 0 or 'B' for version 1, so a value read back with another length,
// or with a mix of both letters, matches neither version.
QString settingValue(int version) { return QString(QChar(version ? 'B' : 'A')).repeated(2000); }

// Each of these 17 names has its own branch in run; a name with no branch there reaches run's
// final return false.
QStringList operations() {
  return {QStringLiteral("auto"),         QStringLiteral("manual-add"), QStringLiteral("manual-update"),
          QStringLiteral("model"),        QStringLiteral("moves"),      QStringLiteral("results"),
          QStringLiteral("first-run"),    QStringLiteral("edition"),    QStringLiteral("sale"),
          QStringLiteral("distribution"), QStringLiteral("players"),    QStringLiteral("poster"),
          QStringLiteral("raffle"),       QStringLiteral("pattern"),    QStringLiteral("sale-tail"),
          QStringLiteral("backup"),       QStringLiteral("restore")};
}

QByteArray strayTail(const QString& operation) {
  // Only sale-tail gets the 100-byte tail. For every other operation the tail is empty, so
  // prepare's append writes nothing for sale and distribution.
  return operation == u"sale-tail" ? kStrayTail : QByteArray();
}

QString dataRoot(const QString& folder) {
  // Taken from the backup module; it is the same root that restore extracts into.
  const ShellServices& s = services(folder);
  return shell::backup::dataRoot(s);
}

// The paths built here must match the ones run uses. results builds its file name from the same
// game path and timestamp that run passes to writeResultList, and model uses the "LT" folder that
// run sets on the model. Every name not listed, including auto, the manual and sale operations,
// moves, edition and restore, falls back to the game file.
QString target(const QString& operation, const QString& folder) {
  const ShellServices& s = services(folder);
  if (operation == u"model")
    return models::PresModelStore(s, s).modelFolder(QStringLiteral("LT")) + "Kill.dat";
  if (operation == u"results")
    return s.fullPath(s.STR_CHEM_RESULT_SL) +
           draw::resultFileName(s, gamePath(folder), QDateTime(QDate(2024, 3, 9), QTime(21, 5, 7)));
  // The base file that first-run version 1 deletes, so that the start writes it again.
  if (operation == u"first-run") return s.fullPath(s.STR_CHEM_SLSH + s.STR_DOSS_SON_SSL) + "/BdFichSon.dat";
  if (operation == u"players") return s.fullPath(s.STR_CHEM_ADRESSES_SL) + "Kill.dat";
  if (operation == u"poster") return printing::affiche::AfficheStore(s).folder() + kPoster;
  if (operation == u"raffle") return printing::tombola::TombolaStore(s).seriesPath(kRaffle);
  if (operation == u"pattern") return s.fullPath(s.STR_CHEM_MASQUES_SL) + "LstPtrn.dat";
  // backup writes only this one unversioned archive, whichever version runs.
  if (operation == u"backup") return folder + QStringLiteral("/Sauvegardes/Loto_Sauvegarde.zip");
  if (operation == u"pdf") return folder + QStringLiteral("/Exports/cards.pdf");
  return gamePath(folder);
}

void prepare(const QString& operation, const QString& folder) {
  const ShellServices& s = services(folder);
  // Every operation starts with its data folders; auto, model, results, first-run, edition and
  // raffle need nothing more from prepare.
  CreationDossiersDonnees(s, s);
  if (operation.startsWith(u"manual")) {
    LcgRandom random = seeded(0);
    // The pristine game is written with seed 0 and the game file is copied from it, so manual-add
    // version 0 can take record 7 back from a file no run changes.
    platform::replaceFile(pristinePath(folder), games::creatirext::manualGameBytes(
                                                    games::gamefile::GameType::Loto, true, kDate, random));
    QFile::copy(pristinePath(folder), gamePath(folder));
    // manual-update needs card 7 already in place, because its run only accepts Written when
    // replacing the slot.
    if (operation == u"manual-update") games::manual::writeSlot(gamePath(folder), card(0), true);
  } else if (operation == u"moves") {
    writeMovesGame(gamePath(folder));
  } else if (operation == u"sale" || operation == u"distribution" || operation == u"sale-tail") {
    writeSalesGame(folder);
    // Opened in Append mode after writeSalesGame, so the tail lands after the game's bytes; if the
    // open fails, nothing is appended.
    QFile game(gamePath(folder));
    if (game.open(QIODevice::Append)) game.write(strayTail(operation));
  } else if (operation == u"players") {
    // The table starts with one row, the buyer at index 0, which run deletes or shows again.
    sales::playersbase::CreateTable(target(operation, folder));
    sales::playersbase::WriteToTable(target(operation, folder), buyer());
  } else if (operation == u"poster") {
    // Created with version 0's values, the same values that a run towards version 0 writes again.
    printing::affiche::AfficheStore(s).create(kPoster, poster(0), nullptr);
  } else if (operation == u"pattern") {
    QDir().mkpath(s.fullPath(s.STR_CHEM_MASQUES));
    // An empty pattern list, then "Kill" with all squares as its only pattern; run replaces it at
    // index 0, and version 0 writes back these same squares.
    draw::tmasque::createEmpty(target(operation, folder));
    draw::tmasque::add(target(operation, folder), QStringLiteral("Kill"), draw::tmasque::kAllSquares);
  } else if (operation == u"pdf") {
    QDir().mkpath(folder + QStringLiteral("/Exports"));
  } else if (operation == u"backup" || operation == u"restore") {
    writeSourceRoots(folder);
    QDir().mkpath(folder + QStringLiteral("/Sauvegardes"));
    // Restore's two archives are made only here, from the fixed source roots, so every restore run
    // of a version extracts the same archive.
    if (operation == u"restore")
      for (int version : {0, 1})
        platform::zip::writeFolderArchive(archivePath(folder, version), sourceRoot(folder, version));
  }
}

// Returns the store's own report of success for the named operation; a name with no branch below
// returns false.
bool run(const QString& operation, const QString& folder, int version) {
  const ShellServices& s = services(folder);
  if (operation == u"auto") {
    // Same seeds as seeded, so the created game depends only on the version.
    LcgRandom random = seeded(version);
    return games::creatirext::createAutoGame(gamePath(folder), games::gamefile::GameType::Loto, true, kDate,
                                             random);
  }
  if (operation == u"manual-add") {
    if (version) {
      // A helper started on the added card finds its slot taken: nothing to add then.
      const auto result = games::manual::writeSlot(gamePath(folder), card(1), true);
      return result == games::manual::WriteResult::Written || result == games::manual::WriteResult::SlotUsed;
    }
    // Back to the free slot, for the next add.
    games::manual::GameImage image = games::manual::GameImage::read(gamePath(folder));
    image.put(kCard, games::manual::GameImage::read(pristinePath(folder)).record(kCard));
    return image.saveChanges(gamePath(folder));
  }
  // Here the flag is false and only Written counts, so writing card(version) over the card that
  // prepare put in slot 7 must succeed.
  if (operation == u"manual-update")
    return games::manual::writeSlot(gamePath(folder), card(version), false) ==
           games::manual::WriteResult::Written;
  if (operation == u"model") {
    models::tprespers::Model model;
    model.STR_GLB_CHEM_LT_BNG = QStringLiteral("LT");
    // Every element's CarteLeftDmr is n + 100 * version. Version 0 stores 1, 2, 3 … and version 1
    // stores 101, 102, 103 …, so the two files differ in every element.
    for (int n = 1; n <= models::tprespers::ElementCount; ++n)
      model[n].setNumber(models::tprespers::CarteLeftDmr, n + 100 * version);
    // Saved under "Kill" in the "LT" model folder, which is the file target names.
    return models::PresModelStore(s, s).CreaFichPresentation(QStringLiteral("Kill"), model);
  }
  if (operation == u"moves") {
    draw::EchangeData data(s, s);
    // EchangeData finds the game by file name, the same Loto.dat that gamePath ends with.
    if (!data.load(QStringLiteral("Loto.dat"), nullptr)) return false;
    const auto status = version ? data.moveOut({QStringLiteral("00001")}, draw::MoveMode::Permanent, nullptr)
                                : data.moveIn({QStringLiteral("00001")}, draw::MoveMode::Permanent, nullptr);
    // Any status other than Failed counts as success, not only a complete move.
    return status != draw::EchangeData::MoveStatus::Failed;
  }
  if (operation == u"results") {
    QStringList lines;
    // 90 lines of n * (version + 1): 1 to 90 for version 0, and 2, 4 … 180 for version 1.
    for (int n = 1; n <= 90; ++n)
      lines << QString::number(n * (version + 1));
    // The timestamp must equal the one target uses, because the result file name is built from it.
    return draw::writeResultList(s, s, gamePath(folder), lines, QDateTime(QDate(2024, 3, 9), QTime(21, 5, 7)),
                                 nullptr)
        .has_value();
  }
  if (operation == u"first-run") {
    // A start that finds the base missing writes it again; the settings change each time.
    if (version) QFile::remove(target(operation, folder));
    LibererVerrouRegMort(); // as every start does first
    // The setting's value differs with the version, so its state after a kill can be told apart.
    EcrireValeurReg(QStringLiteral("KillTest"), settingValue(version));
    // Success here is CreationDossiersDonnees returning false.
    return !CreationDossiersDonnees(s, s);
  }
  // Version 1 of these goes through version 0 first, so that a helper started on a file
  // already at version 1 takes it no further.
  if (operation == u"edition") { // a new automatic game, then its first cards edited
    // The game is created with seed 0 on every version, so version 1 edits cards of the same game
    // that version 0 leaves.
    if (!run(QStringLiteral("auto"), folder, 0)) return false;
    if (!version) return true;
    printing::EditionRequest request;
    request.gamePath = gamePath(folder);
    request.capacity =
        platform::RecordFile(request.gamePath, games::tcarte::layout()).read(0)->text(games::tcarte::Ville);
    request.count = QStringLiteral("3");
    // Four texts, with the last two left empty.
    request.texts = {QStringLiteral("Super loto"), QStringLiteral("Salle"), {}, {}};
    // A fixed time is appended to kDate, so the edition date never comes from the clock.
    request.date = kDate + QStringLiteral(" 20:00:00");
    return printing::editCards(request).status == printing::EditionResult::Edited;
  }
  if (operation == u"pattern") // a pattern's squares changed, and back
    return draw::tmasque::replace(target(operation, folder), 0, QStringLiteral("Kill"),
                                  version ? draw::tmasque::square(2, 2) : draw::tmasque::kAllSquares);
  if (operation == u"backup")
    return platform::zip::writeFolderArchive(target(operation, folder), sourceRoot(folder, version));
  if (operation == u"pdf") { // pages of numbers, as many as the version says
    platform::PageDocument document;
    document.beginDoc();
    // 20 pages for version 0 and 21 for version 1; newPage is called before every page except the
    // first.
    for (int page = 0; page < 20 + version; ++page) {
      if (page) document.newPage();
      // Forty lines of 6 mm per page, starting 20 mm down, so the last line starts at 20 + 6 * 39
      // = 254 mm.
      for (int line = 0; line < 40; ++line)
        document.canvas().textRect(
            QRect(platform::mm(20), platform::mm(20 + 6 * line), platform::mm(150), platform::mm(6)),
            QStringLiteral("Card %1, line %2").arg(page).arg(line));
    }
    document.endDoc();
    return platform::exportPdf(document, target(operation, folder));
  }
  if (operation == u"restore")
    return platform::zip::extractArchive(archivePath(folder, version), dataRoot(folder)).status ==
           platform::zip::ExtractOutcome::Done;
  if (operation == u"sale" || operation == u"distribution" ||
      operation == u"sale-tail") { // card 7 out of play, then to a buyer
    const QStringList cards{QStringLiteral("00007")};
    // Every version first takes card 7 out of play, and version 0 ends there.
    if (!sales::releaseCards(gamePath(folder), cards).ok()) return false;
    if (!version) return true;
    // distribution hands the card to the buyer; sale and sale-tail sell one card to the same buyer
    // and succeed only on Sold.
    if (operation == u"distribution") return sales::assignHolder(gamePath(folder), cards, buyer()).ok();
    sales::SaleRequest request;
    request.quantity = 1;
    request.buyer = buyer();
    return sales::ValidCrDir(gamePath(folder), request).status == sales::SaleResult::Sold;
  }
  if (operation == u"players") // a player deleted, then shown again
    return sales::playersbase::UpdateTable(target(operation, folder), version == 1, 0).ok();
  if (operation == u"poster")
    return printing::affiche::AfficheStore(s).write(kPoster, poster(version), nullptr) ==
           printing::affiche::FileResult::Done;
  if (operation == u"raffle") { // a new raffle, then its first tickets taken
    const printing::tombola::TombolaStore store(s);
    // The raffle is created on every version from the default template, with texts from
    // inLanguage(true).
    if (store.create(kRaffle, printing::tombola::defaultTemplate(InterfaceTexts::inLanguage(true)),
                     nullptr) != printing::tombola::Outcome::Done)
      return false;
    // The || stops at version 0, so only version 1 goes on to take 3 new tickets.
    return !version || store.takeNewTickets(kRaffle, 3).outcome == printing::tombola::Outcome::Done;
  }
  // Any name without a branch above is reported as a failure.
  return false;
}

} // namespace killtest
