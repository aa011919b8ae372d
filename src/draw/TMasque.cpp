/*
 * Reads and rewrites the pattern file through a fixed record layout, and turns the 25-square bit
 * mask into its comma-separated letter text and back. Reads scan every record and keep the ones
 * not hidden. Writes build a fresh record with blankRecord. add appends it at the index equal to
 * the record count, and replace and remove overwrite the record at its ID, refusing an ID outside
 * the file. Removal overwrites with a hidden blank, so the file never shrinks.
 */
#include "draw/TMasque.h"

#include "platform/RecordFile.h"
#include "platform/WholeFile.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace draw::tmasque {

const platform::RecordLayout& layout() {
  using platform::FieldKind;
  // The two flags are single bytes; a text of capacity 0 reserves exactly one.
  static const platform::RecordLayout layout(QStringLiteral("TMasque"), {{"ID", 0, FieldKind::Int32},
                                                                         {"Code", 8},
                                                                         {"Nom", 25},
                                                                         {"Desc", 25},
                                                                         {"Pattern", 60},
                                                                         {"PatternB", 55},
                                                                         {"Hide", 0},
                                                                         {"Hide2", 0},
                                                                         {"SpareA", 30},
                                                                         {"SpareB", 30},
                                                                         {"Tail", 1}});
  return layout;
}

// Only the first flag byte is read; Hide2 is written alongside it but never tested here.
bool hidden(const platform::Record& record) { return record.bytes().at(layout().field(Hide).offset) != 0; }

QString squaresText(Squares squares) {
  QStringList letters;
  for (int k = 0; k < 25; ++k)
    letters.append(squares & (1u << k) ? QStringLiteral("B") : QStringLiteral("W"));
  return letters.join(u',');
}

Squares squaresFromText(const QString& text) {
  const QStringList letters = text.split(u',');
  Squares squares = 0;
  // Letters past the 25th are ignored; a shorter list leaves the remaining squares white.
  for (int k = 0; k < std::min<int>(25, static_cast<int>(letters.size())); ++k)
    if (letters[k] == u"B") squares |= 1u << k;
  return squares;
}

Refusal check(const QString& name, Squares squares) {
  if (name.trimmed().isEmpty()) return Refusal::NoName;
  if ((squares & kAllSquares) == 0) return Refusal::NoSquare;
  // Masking with kAllSquares keeps stray bits above square 25 out of both tests.
  if ((squares & kAllSquares) == kCentre) return Refusal::OnlyCentre;
  return Refusal::None;
}

std::optional<QList<Choice>> choices(const QString& patternFile) {
  const auto entries = visible(patternFile);
  if (!entries) return std::nullopt;
  QList<Choice> list{{QStringLiteral("(Vide)"), -1}};
  for (const Entry& entry : *entries)
    list.append({entry.name, entry.id});
  // "(Vide)" is sorted along with the names, case-insensitively; stable_sort keeps file order
  // among names that are equal when case is ignored.
  std::stable_sort(list.begin(), list.end(), [](const Choice& a, const Choice& b) {
    return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
  });
  return list;
}

std::optional<QList<Entry>> visible(const QString& patternFile) {
  const auto records = platform::RecordFile(patternFile, layout()).readAll();
  if (!records) return std::nullopt;
  QList<Entry> entries;
  for (const platform::Record& record : *records)
    if (!hidden(record)) entries.append({record.text(Nom), record.text(Code), record.integer(ID)});
  return entries;
}

namespace {

QString lastWithId(const QString& patternFile, int id, int field) {
  QString found;
  // An unreadable file gives an empty string, the same as no match; a later record with the ID
  // replaces an earlier one.
  if (const auto records = platform::RecordFile(patternFile, layout()).readAll())
    for (const platform::Record& record : *records)
      if (record.integer(ID) == id) found = record.text(field);
  return found;
}

// A record as every change writes it: its index as `ID` and code, spare texts empty.
platform::Record blankRecord(int id, bool hide) {
  platform::Record record(layout());
  record.setInteger(ID, id);
  // Example: ID 7 gives the code "P0007".
  record.setText(Code, QStringLiteral("P%1").arg(id, 4, 10, QLatin1Char('0')));
  if (!hide) return record;
  // The flags are raw bytes, not texts, so they are set in a copy of the bytes and a new record is
  // built from it.
  QByteArray bytes = record.bytes();
  bytes[layout().field(Hide).offset] = 1;
  bytes[layout().field(Hide2).offset] = 1;
  return platform::Record(layout(), bytes);
}

void setSquares(platform::Record& record, Squares squares) {
  const QString text = squaresText(squares);
  record.setText(Pattern, text);
  record.setText(PatternB, text);
}

bool rewrite(const QString& patternFile, int id, const platform::Record& record,
             platform::FileFailure* failure) {
  const platform::RecordFile file(patternFile, layout());
  const auto count = file.count();
  // Refuses an unreadable file or an ID past the last record and reports it as a read error, so a
  // rewrite never grows the file.
  if (!count || id < 0 || id >= *count) {
    if (failure) *failure = {0, QFileDevice::ReadError, QStringLiteral("no pattern %1").arg(id)};
    return false;
  }
  return file.write(id, record, failure);
}

} // namespace

QString patternName(const QString& patternFile, int id) { return lastWithId(patternFile, id, Nom); }
QString patternSquares(const QString& patternFile, int id) { return lastWithId(patternFile, id, Pattern); }

bool createEmpty(const QString& patternFile, platform::FileFailure* failure) {
  return platform::RecordFile(patternFile, layout()).create({}, failure);
}

std::optional<int> add(const QString& patternFile, const QString& name, Squares squares,
                       platform::FileFailure* failure) {
  const platform::RecordFile file(patternFile, layout());
  const auto count = file.count();
  if (!count) {
    QFile unopened(patternFile);
    // Opened only so that failure carries the reason the count could not be read.
    platform::openForReading(unopened, failure); // for the cause
    return std::nullopt;
  }
  // The new ID is the record count: a file of 7 records gives the new pattern ID 7 at index 7.
  const int id = static_cast<int>(*count);
  platform::Record record = blankRecord(id, false);
  record.setText(Nom, name);
  // add stores the name in Desc too; replace leaves Desc empty.
  record.setText(Desc, name);
  setSquares(record, squares);
  if (!file.append(record, failure)) return std::nullopt;
  return id;
}

bool replace(const QString& patternFile, int id, const QString& name, Squares squares,
             platform::FileFailure* failure) {
  platform::Record record = blankRecord(id, false);
  record.setText(Nom, name);
  setSquares(record, squares);
  return rewrite(patternFile, id, record, failure);
}

bool remove(const QString& patternFile, int id, platform::FileFailure* failure) {
  // The hidden blank keeps its place, so every later ID still matches its index.
  return rewrite(patternFile, id, blankRecord(id, true), failure);
}

} // namespace draw::tmasque
