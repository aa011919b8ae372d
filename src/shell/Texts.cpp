/*
 * Loads the program's text tables from tab-separated rows, messages ("Lgn") and captions ("LgnC"),
 * checks each row's id and name against fixed ranges, and answers lookups with word fields such as
 * {Mp3} spliced in. parse can collect problems in a list; rows at the wrong id are reported only
 * after every file is read, so the list of free ids reflects every row. builtIn parses the
 * resource files once for the whole process. lookup first asks inTable, then finds the row and
 * splices the text of the chosen language.
 */
#include "shell/Texts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <vector>

namespace {

// Ids of the caption table that hold an entry; every other id from 51 to 1428 is a gap.
constexpr std::pair<int, int> captionRanges[] = {
    {52, 67},   {70, 85},   {88, 175},    {177, 288},   {370, 423},   {428, 451},   {479, 730},   {738, 776},
    {804, 897}, {925, 947}, {1040, 1153}, {1155, 1158}, {1250, 1281}, {1363, 1385}, {1387, 1428},
};

// The ids of the caption table, and of Lgn 0 to 700, that this program carries: captions and
// messages of the dialog-language files and of earlier versions. Every other id of those ranges
// stays unused, for a new text takes an id of its own.
constexpr std::pair<int, int> carriedCaptions[] = {
    {52, 67},     {70, 85},     {88, 175},    {177, 207},   {209, 214},   {223, 231}, {252, 252},
    {266, 267},   {269, 270},   {272, 273},   {275, 276},   {278, 285},   {287, 288}, {370, 398},
    {481, 482},   {484, 485},   {488, 488},   {490, 491},   {493, 497},   {502, 504}, {509, 515},
    {517, 520},   {530, 531},   {543, 582},   {602, 604},   {606, 610},   {613, 624}, {626, 642},
    {647, 648},   {650, 674},   {678, 706},   {709, 730},   {804, 804},   {806, 845}, {851, 851},
    {857, 857},   {860, 860},   {862, 862},   {867, 867},   {874, 875},   {880, 880}, {882, 882},
    {895, 897},   {925, 927},   {929, 932},   {934, 935},   {937, 944},   {946, 947}, {1040, 1068},
    {1070, 1085}, {1089, 1122}, {1152, 1153}, {1363, 1363}, {1387, 1428},
};
// Lgn ids from 0 to 700 that may hold a row; the program's own ids from 900 to 1499 are accepted
// separately through kOwnTextsFirst.
constexpr std::pair<int, int> carriedMessages[] = {
    {0, 1},     {4, 4},     {55, 58},   {77, 77},   {81, 81},   {87, 87},   {89, 101},  {103, 103},
    {111, 111}, {118, 118}, {149, 149}, {155, 164}, {173, 189}, {200, 209}, {211, 227}, {231, 231},
    {261, 261}, {282, 283}, {300, 300}, {302, 302}, {305, 333}, {335, 354}, {356, 370}, {372, 380},
    {382, 394}, {397, 403}, {405, 412}, {414, 417}, {420, 420}, {431, 438}, {440, 443}, {445, 445},
    {447, 449}, {451, 456}, {460, 462}, {464, 465}, {470, 479}, {488, 488}, {490, 493}, {500, 505},
    {508, 512}, {517, 522}, {524, 546}, {549, 549}, {555, 555}, {564, 565}, {574, 575}, {600, 600},
    {631, 631}, {633, 634}, {636, 636}, {640, 640}, {645, 646}, {690, 690},
};

// Lgn ids of the texts this program adds.
constexpr int kOwnTextsFirst = 900, kOwnTextsLast = 1499;

// Both bounds of each range are included, and the ranges are scanned in order; N is deduced from
// the array.
template <std::size_t N> bool within(const std::pair<int, int> (&ranges)[N], int id) {
  for (const auto& [first, last] : ranges)
    if (id >= first && id <= last) return true;
  return false;
}

// Whether a row may stand at `id`: one of this program's own texts, or one it carries.
bool carried(Texts::Table table, int id) {
  // Lgn ids of 900 and above pass without a range check here, because parse calls carried only
  // after inTable has already limited them to 1499.
  if (table == Texts::Table::LgnC) return within(carriedCaptions, id);
  return id >= kOwnTextsFirst || within(carriedMessages, id);
}

// The ids of this program's own texts that no row of `rows` takes, as runs "901, 903-904".
QString freeOwnIds(const QHash<int, Texts::Entry>& rows) {
  // Example: with Lgn rows at 900 and 902 only, the runs are "901" and "903-1499"; with every id
  // taken, the answer is "none".
  QStringList runs;
  for (int id = kOwnTextsFirst; id <= kOwnTextsLast; ++id) {
    if (rows.contains(id)) continue;
    int last = id;
    // The run grows while the next id is free, and stops at kOwnTextsLast.
    while (last < kOwnTextsLast && !rows.contains(last + 1))
      ++last;
    runs << (last == id ? QString::number(id) : QStringLiteral("%1-%2").arg(id).arg(last));
    // Jumping to the end of the run lets the loop's ++id step past it.
    id = last;
  }
  return runs.isEmpty() ? QStringLiteral("none") : runs.join(QStringLiteral(", "));
}

const QRegularExpression& fieldPattern() {
  // A field is a name of letters, digits and underscores inside braces; the pattern is static, so
  // it is compiled only once.
  static const QRegularExpression pattern(QStringLiteral("\\{([A-Za-z0-9_]+)\\}"));
  return pattern;
}

QString unescape(const QString& cell) {
  QString out;
  out.reserve(cell.size());
  for (qsizetype i = 0; i < cell.size(); ++i) {
    const QChar c = cell[i];
    if (c == u'\\' && i + 1 < cell.size()) {
      const QChar next = cell[i + 1];
      if (next == u'n' || next == u'r' || next == u'\\') {
        out += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : QChar(u'\\');
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

// Maps each field name to its member; field() searches this table in order.
constexpr std::pair<const char*, QString WordFields::*> wordFields[] = {
    {"STR_NOM_PROG", &WordFields::STR_NOM_PROG},
    {"MpA", &WordFields::MpA},
    {"MpB", &WordFields::MpB},
    {"MpZ", &WordFields::MpZ},
    {"Mp1", &WordFields::Mp1},
    {"Mp3", &WordFields::Mp3},
    {"Mp4", &WordFields::Mp4},
    {"Mp5", &WordFields::Mp5},
    {"Mp6", &WordFields::Mp6},
    {"Mp7", &WordFields::Mp7},
    {"MpHH", &WordFields::MpHH},
};

QString splice(const QString& text, const WordFields& fields) {
  // A text with no brace is returned as it is, without a regex pass.
  if (!text.contains(u'{')) return text;
  QString out;
  qsizetype from = 0;
  for (const QRegularExpressionMatch& m : fieldPattern().globalMatch(text)) {
    const QString* value = fields.field(m.capturedView(1));
    // An unknown field name is skipped while from stays put, so "{X}" is kept in the output as
    // typed, braces included.
    if (!value) continue;
    out += QStringView(text).mid(from, m.capturedStart() - from);
    out += *value;
    from = m.capturedEnd();
  }
  out += QStringView(text).mid(from);
  return out;
}

} // namespace

WordFields WordFields::of(bool english, const QString& edition) {
  WordFields f;
  const QString name = english ? QStringLiteral("Pellandra") : QStringLiteral("Vintabel");
  // Only a French program with the "VYQ" edition gets a different STR_NOM_PROG; every other field
  // depends on the language alone.
  f.STR_NOM_PROG = !english && edition == QLatin1String("VYQ") ? QStringLiteral("Tessmar / Corvanta") : name;
  f.MpA = f.MpB = f.MpZ = f.Mp1 = name;
  f.Mp3 = english ? QStringLiteral("Card") : QStringLiteral("Carte");
  f.Mp4 = english ? QStringLiteral("card") : QStringLiteral("carte");
  f.Mp5 = english ? QStringLiteral("Cards") : QStringLiteral("Cartes");
  f.Mp6 = english ? QStringLiteral("cards") : QStringLiteral("cartes");
  f.Mp7 = english ? QStringLiteral("CARDS") : QStringLiteral("CARTES");
  f.MpHH = english ? QStringLiteral("Pellandra_ENG.html") : QStringLiteral("Pellandra.html");
  return f;
}

const QString* WordFields::field(QStringView name) const {
  for (const auto& [fieldName, member] : wordFields)
    if (name == QLatin1String(fieldName)) return &(this->*member);
  return nullptr;
}

QList<Texts::TableFile> Texts::builtInFiles() {
  QList<TableFile> files;
  const QDir folder(QStringLiteral(":/texts"));
  // Only "*.tsv" files are read, in name order; a file that cannot be opened is skipped without a
  // report.
  for (const QString& name : folder.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::ReadOnly)) files.append({name, file.readAll()});
  }
  return files;
}

const Texts& Texts::builtIn() {
  // A function-local static, so the parse runs once and its problems are not collected.
  static const Texts texts = parse(builtInFiles());
  return texts;
}

Texts Texts::parse(const QByteArray& rows, QStringList* problems) {
  // A single file with no name: the places in its reports read "line N" with no file name in
  // front.
  return parse({{QString(), rows}}, problems);
}

Texts Texts::parse(const QList<TableFile>& files, QStringList* problems) {
  // A text's name must begin with an uppercase letter, followed only by letters and digits.
  static const QRegularExpression identifier(QStringLiteral("^[A-Z][A-Za-z0-9]*$"));
  Texts texts;
  QSet<QString> names;
  // Rows at an id they cannot take, reported with the free ids once every id in use is known.
  std::vector<std::pair<QString, QString>> misplaced;
  QString place;
  // report does nothing when problems is null; place is set for each line before any report is
  // made.
  const auto report = [&](const QString& what) {
    if (problems) problems->append(place + QStringLiteral(": ") + what);
  };
  for (const TableFile& file : files) {
    int lineNumber = 0;
    for (const QByteArray& raw : file.rows.split('\n')) {
      ++lineNumber;
      place = (file.name.isEmpty() ? QString() : file.name + u' ') + QStringLiteral("line ") +
              QString::number(lineNumber);
      // Carriage returns are removed anywhere in the line, so files with CRLF endings parse the
      // same way.
      const QString line = QString::fromUtf8(raw).remove(u'\r');
      // Blank lines and '#' lines are skipped but still counted, so the line numbers match the
      // file.
      if (line.isEmpty() || line.startsWith(u'#')) continue;
      const QStringList cells = line.split(u'\t');
      bool isNumber = false;
      // cells.value(1) is empty when a line has only one cell, so toInt fails instead of reading
      // out of range; cells[0] always exists.
      const int id = cells.value(1).toInt(&isNumber);
      const bool knownTable = cells[0] == QLatin1String("Lgn") || cells[0] == QLatin1String("LgnC");
      // A row with a bad shape is reported at once with its whole line, and is not stored.
      if (cells.size() != 5 || !isNumber || !knownTable) {
        report(line);
        continue;
      }
      const Table table = cells[0] == QLatin1String("Lgn") ? Table::Lgn : Table::LgnC;
      // inTable is asked with english set to true, the wider check, so LgnC 370 and 1363 are
      // accepted here even though French lookups refuse them.
      if (!inTable(table, id, true)) {
        misplaced.push_back(
            {place, QStringLiteral("%1 %2 is outside its table or on a gap").arg(cells[0]).arg(id)});
        continue;
      }
      // A row at an id that is not carried is reported but still stored, since no continue
      // follows.
      if (!carried(table, id))
        misplaced.push_back(
            {place, QStringLiteral("%1 %2 is not an id this program carries; its gaps stay gaps")
                        .arg(cells[0])
                        .arg(id)});
      const QString& name = cells[2];
      // A bad name or a name given twice is reported, but the row is still stored.
      if (!identifier.match(name).hasMatch()) report(QStringLiteral("%1 is not a text's name").arg(name));
      if (names.contains(name)) report(QStringLiteral("the name %1 given twice").arg(name));
      names.insert(name);
      // The fields of both languages are checked against an empty WordFields; field() compares
      // only names, so the values do not matter.
      for (const QString& cell : {cells[3], cells[4]})
        for (const QRegularExpressionMatch& m : fieldPattern().globalMatch(cell))
          if (!WordFields().field(m.capturedView(1)))
            report(QStringLiteral("unknown word field ") + m.captured(0));
      QHash<int, Entry>& rows = table == Table::Lgn ? texts.lgn_ : texts.lgnc_;
      // When an id is given twice, the later row replaces the earlier one in the hash.
      if (rows.contains(id))
        misplaced.push_back({place, QStringLiteral("%1 %2 given twice").arg(cells[0]).arg(id)});
      rows.insert(id, Entry{name, unescape(cells[3]), unescape(cells[4])});
    }
  }
  // The free ids are always counted among the Lgn rows, even for a misplaced LgnC row.
  for (const auto& [where, row] : misplaced)
    if (problems)
      problems->append(
          QStringLiteral("%1: %2; this program's own texts, captions too, take free ids of Lgn %3-%4: %5")
              .arg(where, row)
              .arg(kOwnTextsFirst)
              .arg(kOwnTextsLast)
              .arg(freeOwnIds(texts.lgn_)));
  return texts;
}

bool Texts::inTable(Table table, int id, bool english) {
  // Lgn 900 to 1499 hold the program's later texts (names refused, damaged files, captions
  // and messages once written in the code), away from the numbers 0 to 700 the text files
  // of every edition share.
  if (table == Table::Lgn) return (id >= 0 && id <= 700) || (id >= kOwnTextsFirst && id <= kOwnTextsLast);
  // French lookups refuse LgnC 370 and 1363, even though both lie within the caption ranges.
  if (!english && (id == 370 || id == 1363)) return false;
  return within(captionRanges, id);
}

const Texts::Entry* Texts::find(Table table, int id) const {
  const QHash<int, Entry>& rows = table == Table::Lgn ? lgn_ : lgnc_;
  const auto it = rows.constFind(id);
  return it == rows.constEnd() ? nullptr : &*it;
}

std::optional<QString> Texts::lookup(Table table, int id, bool english, const WordFields& fields) const {
  // There are three outcomes: nullopt for an id outside its table, an empty text for an id in the
  // table without a row, and otherwise the spliced text.
  if (!inTable(table, id, english)) return std::nullopt;
  const Entry* entry = find(table, id);
  if (!entry) return QString();
  return splice(english ? entry->english : entry->french, fields);
}

// A Lgn id gets a fixed notice in each language; a LgnC id gets a notice that ends with its id in
// English, and an empty text in French.
QString Texts::failureNotice(Table table, int id, bool english) {
  if (table == Table::Lgn)
    return english ? QStringLiteral("erreur: code exclus de la fontion Eng")
                   : QStringLiteral("erreur: code exclus de la fontion");
  return english ? QStringLiteral("erreur: code exclus de la fontion ") + QString::number(id) : QString();
}
