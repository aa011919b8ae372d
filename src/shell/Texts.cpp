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

// Lgn ids of the texts this program adds.
constexpr int kOwnTextsFirst = 900, kOwnTextsLast = 1499;

// The ids of this program's own texts that no row of `rows` takes, as runs "901, 903-904".
QString freeOwnIds(const QHash<int, Texts::Entry>& rows) {
  QStringList runs;
  for (int id = kOwnTextsFirst; id <= kOwnTextsLast; ++id) {
    if (rows.contains(id)) continue;
    int last = id;
    while (last < kOwnTextsLast && !rows.contains(last + 1))
      ++last;
    runs << (last == id ? QString::number(id) : QStringLiteral("%1-%2").arg(id).arg(last));
    id = last;
  }
  return runs.isEmpty() ? QStringLiteral("none") : runs.join(QStringLiteral(", "));
}

const QRegularExpression& fieldPattern() {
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
  if (!text.contains(u'{')) return text;
  QString out;
  qsizetype from = 0;
  for (const QRegularExpressionMatch& m : fieldPattern().globalMatch(text)) {
    const QString* value = fields.field(m.capturedView(1));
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

const Texts& Texts::builtIn() {
  static const Texts texts = [] {
    QByteArray all;
    const QDir folder(QStringLiteral(":/texts"));
    for (const QString& name : folder.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
      QFile file(folder.filePath(name));
      if (file.open(QIODevice::ReadOnly)) all += file.readAll() + '\n';
    }
    return parse(all);
  }();
  return texts;
}

Texts Texts::parse(const QByteArray& tsv, QStringList* problems) {
  static const QRegularExpression identifier(QStringLiteral("^[A-Z][A-Za-z0-9]*$"));
  Texts texts;
  QSet<QString> names;
  // Rows at an id they cannot take, reported with the free ids once every id in use is known.
  std::vector<std::pair<int, QString>> misplaced;
  int lineNumber = 0;
  const auto report = [&](const QString& what) {
    if (problems) problems->append(QStringLiteral("line %1: %2").arg(lineNumber).arg(what));
  };
  for (const QByteArray& raw : tsv.split('\n')) {
    ++lineNumber;
    const QString line = QString::fromUtf8(raw).remove(u'\r');
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QStringList cells = line.split(u'\t');
    bool isNumber = false;
    const int id = cells.value(1).toInt(&isNumber);
    const bool knownTable = cells[0] == QLatin1String("Lgn") || cells[0] == QLatin1String("LgnC");
    if (cells.size() != 5 || !isNumber || !knownTable) {
      report(line);
      continue;
    }
    const Table table = cells[0] == QLatin1String("Lgn") ? Table::Lgn : Table::LgnC;
    if (!inTable(table, id, true)) {
      misplaced.push_back(
          {lineNumber, QStringLiteral("%1 %2 is outside its table or on a gap").arg(cells[0]).arg(id)});
      continue;
    }
    const QString& name = cells[2];
    if (!identifier.match(name).hasMatch()) report(QStringLiteral("%1 is not a text's name").arg(name));
    if (names.contains(name)) report(QStringLiteral("the name %1 given twice").arg(name));
    names.insert(name);
    for (const QString& cell : {cells[3], cells[4]})
      for (const QRegularExpressionMatch& m : fieldPattern().globalMatch(cell))
        if (!WordFields().field(m.capturedView(1)))
          report(QStringLiteral("unknown word field ") + m.captured(0));
    QHash<int, Entry>& rows = table == Table::Lgn ? texts.lgn_ : texts.lgnc_;
    if (rows.contains(id))
      misplaced.push_back({lineNumber, QStringLiteral("%1 %2 given twice").arg(cells[0]).arg(id)});
    rows.insert(id, Entry{name, unescape(cells[3]), unescape(cells[4])});
  }
  for (const auto& [line, row] : misplaced)
    if (problems)
      problems->append(QStringLiteral("line %1: %2; this program's own texts, "
                                      "captions too, take free ids of Lgn %3-%4: %5")
                           .arg(line)
                           .arg(row)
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
  if (!english && (id == 370 || id == 1363)) return false;
  for (const auto& [first, last] : captionRanges)
    if (id >= first && id <= last) return true;
  return false;
}

const Texts::Entry* Texts::find(Table table, int id) const {
  const QHash<int, Entry>& rows = table == Table::Lgn ? lgn_ : lgnc_;
  const auto it = rows.constFind(id);
  return it == rows.constEnd() ? nullptr : &*it;
}

std::optional<QString> Texts::lookup(Table table, int id, bool english, const WordFields& fields) const {
  if (!inTable(table, id, english)) return std::nullopt;
  const Entry* entry = find(table, id);
  if (!entry) return QString();
  return splice(english ? entry->english : entry->french, fields);
}

QString Texts::failureNotice(Table table, int id, bool english) {
  if (table == Table::Lgn)
    return english ? QStringLiteral("erreur: code exclus de la fontion Eng")
                   : QStringLiteral("erreur: code exclus de la fontion");
  return english ? QStringLiteral("erreur: code exclus de la fontion ") + QString::number(id) : QString();
}
