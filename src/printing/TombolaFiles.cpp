/*
 * Reads and writes a raffle's two record files: the series of tickets and the template of texts.
 * The two layouts fix the field order that the anonymous enums index. `templateRecord` and
 * `templateOf` convert between the template struct and its single record, and `ticketRecord`
 * builds each series record. `TombolaStore` prefixes its two data folders to a file name.
 * `takeNewTickets` picks free tickets and hands them to `markPrinted`, which writes all its
 * changes in one commit.
 */
#include "printing/TombolaFiles.h"

#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "shell/DataPaths.h"
#include "shell/InterfaceTexts.h"
#include "texts/Tbl.h"

using platform::FieldKind;
using platform::Record;
using platform::RecordFile;
using platform::RecordLayout;

namespace printing::tombola {

namespace {

// Fields of TTombolaBase.
enum BaseField { Pos, Num, NomBase, EtatCarte, Coupon, DispB = 15 };
// Fields of TTombolaModele.
enum ModelField {
  // The indexes follow TTombolaModeleLayout. `ID` is field 0, so RsvTbl1 is 1, and Ligne1 is 4
  // with its five lines running to 8. PetiteLigne1 is 9, RsvSlg3 11, Souche1 12, RsvDate1 16 and
  // Reserved 18. A field inserted in the layout shifts every value after it.
  RsvTbl1 = 1,
  Organisateur,
  Titre,
  Ligne1,
  PetiteLigne1 = Ligne1 + 5,
  RsvSlg3 = PetiteLigne1 + 2,
  Souche1,
  RsvDate1 = Souche1 + 4,
  RsvA,
  Reserved,
};

} // namespace

// A raffle buyer's fields only happen to match a card holder's: the raffle files keep this
// layout whatever `games::holderFields` becomes.
const RecordLayout& TTombolaBaseLayout() {
  // Built once, on first call. The field positions must match BaseField: Num is 1, EtatCarte 3 and
  // DispB 15.
  static const RecordLayout layout(QStringLiteral("TTombolaBase"), {{"Pos", 5},
                                                                    {"Num", 5},
                                                                    {"NomBase", 30},
                                                                    {"EtatCarte", 2},
                                                                    {"Coupon", 1},
                                                                    {"Nom", 15},
                                                                    {"Prenom", 15},
                                                                    {"Adres1", 35},
                                                                    {"Adres2", 35},
                                                                    {"CP", 5},
                                                                    {"Ville", 30},
                                                                    {"Tel", 14},
                                                                    {"Mail", 50},
                                                                    {"Edit", 20},
                                                                    {"DispA", 15},
                                                                    {"DispB", 5}});
  return layout;
}

const RecordLayout& TTombolaModeleLayout() {
  // The first field is the Int32 `ID`, which templateRecord never sets. The text fields follow in
  // the order ModelField counts.
  static const RecordLayout layout(QStringLiteral("TTombolaModele"), {{"ID", 0, FieldKind::Int32},
                                                                      {"RsvTbl1", 25},
                                                                      {"Organisateur", 85},
                                                                      {"Titre", 60},
                                                                      {"Ligne1", 120},
                                                                      {"Ligne2", 120},
                                                                      {"Ligne3", 120},
                                                                      {"Ligne4", 120},
                                                                      {"Ligne5", 120},
                                                                      {"PetiteLigne1", 90},
                                                                      {"PetiteLigne2", 90},
                                                                      {"RsvSlg3", 20},
                                                                      {"Souche1", 30},
                                                                      {"Souche2", 30},
                                                                      {"Souche3", 30},
                                                                      {"Souche4", 30},
                                                                      {"RsvDate1", 20},
                                                                      {"RsvA", 15},
                                                                      {"Reserved", 687},
                                                                      {"Fin", 1}});
  return layout;
}

TombolaTemplate defaultTemplate(const InterfaceTexts& texts) {
  TombolaTemplate t;
  t.Organisateur = texts.text(texts::DefaultOrganiserLine);
  t.Titre = texts.text(texts::DefaultRaffleEventLine);
  const QString line = texts.text(texts::DefaultTicketLine);
  // `arg` fills the ticket-line text's placeholder with a line number: 1 to 5 for the large lines,
  // 6 and 7 for the two small ones.
  for (int i = 0; i < 5; ++i)
    t.Ligne[i] = line.arg(i + 1);
  for (int i = 0; i < 2; ++i)
    t.PetiteLigne[i] = line.arg(i + 6);
  const TextId stubLines[] = {texts::DefaultStubOrganiser, texts::DefaultStubLocation, texts::DefaultStubDate,
                              texts::DefaultStubLine};
  // The fourth stub text is filled here, although drawTicket draws only the first three.
  for (int i = 0; i < 4; ++i)
    t.Souche[i] = texts.text(stubLines[i]);
  return t;
}

// Only the template's texts vary. The reserved fields get the same fixed filler texts on every
// write.
Record templateRecord(const TombolaTemplate& t) {
  Record r(TTombolaModeleLayout());
  r.setText(RsvTbl1, u"Test Tbl1");
  r.setText(Organisateur, t.Organisateur);
  r.setText(Titre, t.Titre);
  for (int i = 0; i < 5; ++i)
    r.setText(Ligne1 + i, t.Ligne[i]);
  for (int i = 0; i < 2; ++i)
    r.setText(PetiteLigne1 + i, t.PetiteLigne[i]);
  r.setText(RsvSlg3, u"Test Tbl Slg3");
  for (int i = 0; i < 4; ++i)
    r.setText(Souche1 + i, t.Souche[i]);
  r.setText(RsvDate1, u"Test Date 1");
  r.setText(RsvA, u"Test");
  r.setText(Reserved, u"Test");
  return r;
}

// Reads back only the texts templateRecord takes from the struct; the reserved fields are dropped.
TombolaTemplate templateOf(const Record& r) {
  TombolaTemplate t;
  t.Organisateur = r.text(Organisateur);
  t.Titre = r.text(Titre);
  for (int i = 0; i < 5; ++i)
    t.Ligne[i] = r.text(Ligne1 + i);
  for (int i = 0; i < 2; ++i)
    t.PetiteLigne[i] = r.text(PetiteLigne1 + i);
  for (int i = 0; i < 4; ++i)
    t.Souche[i] = r.text(Souche1 + i);
  return t;
}

// Record n carries its own five-digit number in Num, the series file name in NomBase, the free
// state, and fixed Coupon and DispB texts. Pos and the buyer fields stay unset.
Record ticketRecord(int n, const QString& fileName) {
  Record r(TTombolaBaseLayout());
  r.setText(Num, ticketText(n));
  r.setText(NomBase, fileName);
  r.setText(EtatCarte, kFree);
  r.setText(Coupon, u"S");
  r.setText(DispB, u"FININ");
  return r;
}

TombolaStore::TombolaStore(const DataPaths& paths)
    : series_(paths.fullPath(paths.STR_CHEM_TMBLA_BDD_SL)),
      templates_(paths.fullPath(paths.STR_CHEM_TMBLA_MD_SL)) {}

QString TombolaStore::fileName(const QString& typed) {
  return platform::TraiteNomFic(typed.trimmed()) + QStringLiteral(".dat");
}

bool TombolaStore::nameInUse(const QString& fileName) const {
  // A series of the same name blocks the name. A template blocks it only when found under another
  // path, that is, in other capitals. An exact match is the file that create would replace.
  if (platform::nameTaken(series_, fileName)) return true;
  const QString found = platform::findFileNoCase(templates_, fileName);
  return !found.isEmpty() && found != templatePath(fileName);
}

bool TombolaStore::templateFolderExists() const { return platform::folderExists(templates_); }

std::optional<QStringList> TombolaStore::list() const {
  if (!templateFolderExists()) return std::nullopt;
  return platform::listFiles(templates_, QStringLiteral(".dat"));
}

Outcome TombolaStore::create(const QString& fileName, const TombolaTemplate& texts,
                             platform::FileFailure* failure) const {
  // Missing means the template folder is absent; the series folder is not checked. The template is
  // written first, so a failure on the series leaves a template without a series. nameInUse then
  // treats that name as free to reuse.
  if (!templateFolderExists()) return Outcome::Missing;
  if (!RecordFile(templatePath(fileName), TTombolaModeleLayout()).create({templateRecord(texts)}, failure))
    return Outcome::Failed;
  std::vector<Record> tickets;
  // There are kTickets + 1 records, 0 to 10000, so that record n holds ticket n and markPrinted
  // can index by number.
  tickets.reserve(kTickets + 1);
  for (int n = 0; n <= kTickets; ++n)
    tickets.push_back(ticketRecord(n, fileName));
  return RecordFile(seriesPath(fileName), TTombolaBaseLayout()).create(tickets, failure) ? Outcome::Done
                                                                                         : Outcome::Failed;
}

std::optional<TombolaTemplate> TombolaStore::readTemplate(const QString& fileName) const {
  if (!platform::fileExists(templatePath(fileName))) return std::nullopt;
  // The template is the file's only record, read at index 0.
  const std::optional<Record> record = RecordFile(templatePath(fileName), TTombolaModeleLayout()).read(0);
  if (!record) return std::nullopt;
  return templateOf(*record);
}

Outcome TombolaStore::writeTemplate(const QString& fileName, const TombolaTemplate& texts,
                                    platform::FileFailure* failure) const {
  if (!platform::fileExists(templatePath(fileName))) return Outcome::Missing;
  return RecordFile(templatePath(fileName), TTombolaModeleLayout()).write(0, templateRecord(texts), failure)
             ? Outcome::Done
             : Outcome::Failed;
}

std::optional<QStringList> TombolaStore::tickets(const QString& fileName, const QString& state) const {
  if (!platform::fileExists(seriesPath(fileName))) return std::nullopt;
  const std::optional<std::vector<Record>> records =
      RecordFile(seriesPath(fileName), TTombolaBaseLayout()).readAll();
  if (!records) return std::nullopt;
  QStringList numbers;
  for (const Record& r : *records) {
    const QString number = r.text(Num);
    // Ticket 0 is left out by its number text "00000". The state is compared as exact text, such
    // as kFree or kPrinted.
    if (number != QLatin1String("00000") && r.text(EtatCarte) == state) numbers << number;
  }
  return numbers;
}

Outcome TombolaStore::markPrinted(const QString& fileName, const QStringList& numbers,
                                  platform::FileFailure* failure) const {
  // The whole series is read once, so each number can be checked against its record before
  // anything changes.
  const RecordFile file(seriesPath(fileName), TTombolaBaseLayout());
  if (!platform::fileExists(file.path())) return Outcome::Missing;
  QString error;
  const std::optional<std::vector<Record>> records = file.readAll(&error);
  if (!records) {
    if (failure) failure->detail = error;
    return Outcome::Failed;
  }
  RecordFile::Changes changes;
  for (const QString& number : numbers) {
    const int n = number.toInt();
    // A number is used as a record index, and counts only if that record's Num text equals it
    // exactly. "00042" matches record 42, but "42" does not. "abc" turns into 0, which fails
    // against "00000".
    if (n < 0 || n >= int(records->size()) || (*records)[std::size_t(n)].text(Num) != number) continue;
    Record r = (*records)[std::size_t(n)];
    r.setText(EtatCarte, kPrinted);
    // insert_or_assign keeps one change per record when a number repeats.
    changes.insert_or_assign(n, r);
  }
  // Nothing to change counts as Done, and the file is left untouched.
  if (changes.empty()) return Outcome::Done;
  return file.commit(changes, failure) ? Outcome::Done : Outcome::Failed;
}

TombolaStore::NewTickets TombolaStore::takeNewTickets(const QString& fileName, int count) const {
  NewTickets result;
  const RecordFile file(seriesPath(fileName), TTombolaBaseLayout());
  const std::optional<std::vector<Record>> records =
      platform::fileExists(file.path()) ? file.readAll() : std::nullopt;
  // Missing covers both an absent file and a failed read; the read's error is not passed on.
  if (!records) {
    result.outcome = Outcome::Missing;
    return result;
  }
  result.records = qint64(records->size());
  QStringList free;
  // Ticket 10000 can be chosen by number but is never handed out as a new one.
  for (int n = 1; n < kTickets && n < int(records->size()) && free.size() < count; ++n) {
    // A record counts as free only if it holds its own number and the free state. The scan stops
    // once `count` are found, which gives the lowest ones in ascending order.
    const Record& r = (*records)[std::size_t(n)];
    if (r.text(Num) == ticketText(n) && r.text(EtatCarte) == kFree) free << ticketText(n);
  }
  // With too few free tickets the outcome stays Done with no numbers. `records` lets the caller
  // word the limit message.
  if (free.size() < count) return result;
  // markPrinted reads the file again and rechecks each number before its single commit.
  result.outcome = markPrinted(fileName, free, &result.failure);
  if (result.outcome == Outcome::Done) result.numbers = free;
  return result;
}

} // namespace printing::tombola
