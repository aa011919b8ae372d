// docs/GLOSSARY.md names units, files and the names that stand in them, controls, settings and
// spare record fields: each must be where the glossary says, or the glossary must follow the code.
#include "draw/TMasque.h"
#include "games/HolderFields.h"
#include "games/TCarte.h"
#include "models/TPresPers.h"
#include "sales/TJoueur.h"
#include "support/DocStops.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace docstops;

const QString kSource = QStringLiteral(PELLANDRA_SOURCE_DIR);

// The files under src/ that `pattern` names: a file, a folder's files, a unit (its .h and .cpp)
// or a wildcard of them.
QStringList filesOf(const QString& pattern) {
  const QString path = kSource + "/src/" + pattern;
  if (QFileInfo(path).isDir())
    return QDir(path)
        .entryList({"*.h", "*.cpp"}, QDir::Files)
        .replaceInStrings(QRegularExpression("^"), path + "/");
  const QFileInfo info(path);
  const bool named = pattern.endsWith(".h") || pattern.endsWith(".cpp");
  const QStringList filters =
      named ? QStringList{info.fileName()} : QStringList{info.fileName() + ".h", info.fileName() + ".cpp"};
  return QDir(info.path())
      .entryList(filters, QDir::Files)
      .replaceInStrings(QRegularExpression("^"), info.path() + "/");
}

// The code of `files` and of the headers of their .cpp files.
QString textOf(const QStringList& files) {
  QString text;
  for (const QString& file : files) {
    text += readText(file) + u'\n';
    if (file.endsWith(QStringLiteral(".cpp")) && !files.contains(file.chopped(4) + ".h"))
      text += readText(file.chopped(4) + ".h") + u'\n';
  }
  return text;
}

// Whether `name` stands in `code`; a qualified name `A::b`, its parts.
bool names(const QString& code, const QString& name) {
  for (const QString& part : name.split(QStringLiteral("::")))
    if (!codeHolds(code, part)) return false;
  return true;
}

// The backticked names of `text` that are code names (no spaces, quotes or paths).
QStringList codeNamesIn(const QString& text) {
  static const QRegularExpression name(QStringLiteral("`([A-Za-z_][\\w:~]*)`"));
  QStringList names;
  for (const QRegularExpressionMatch& m : name.globalMatch(text))
    names << m.captured(1);
  return names;
}

// The document's sections under headings of `level` ("## " or "### "), by heading.
QList<std::pair<QString, QString>> sectionsOf(const QString& document, const QString& level) {
  QList<std::pair<QString, QString>> sections;
  for (const QString& part : document.split(QRegularExpression("\\n(?=" + level + ")")))
    if (part.startsWith(level))
      sections.append({part.section(u'\n', 0, 0).mid(level.size()), part.section(u'\n', 1)});
  return sections;
}

// A table's rows, as their cells.
QList<QStringList> rowsOf(const QString& text) {
  QList<QStringList> rows;
  for (const QString& line : text.split(u'\n'))
    if (line.startsWith(u'|') && !line.startsWith(QStringLiteral("|---")))
      rows << line.mid(1, line.size() - 2).split(u'|');
  return rows;
}

// Paths under src/ in backticks, and the names given in brackets after one: each file is there,
// and each name stands in its code.
QStringList faultsOfPaths(const QString& text) {
  static const QRegularExpression path(
      QStringLiteral("`((?:\\w+/)+[\\w*]+(?:\\.(?:cpp|h))?)`(\\s*\\(([^)]*)\\))?"));
  QStringList faults;
  for (const QRegularExpressionMatch& m : path.globalMatch(text)) {
    const QStringList files = filesOf(m.captured(1));
    if (files.isEmpty()) {
      faults << "src/" + m.captured(1) + " is not there";
      continue;
    }
    const QString code = textOf(files);
    for (const QString& name : codeNamesIn(m.captured(3)))
      if (!names(code, name)) faults << "`" + name + "` is not in " + m.captured(1);
  }
  return faults;
}

// Section 1: each unit of a folder's table is there, and the window class in brackets beside it
// stands in it.
QStringList faultsOfUnits(const QString& section) {
  QStringList faults;
  for (const auto& [folder, text] : sectionsOf(section, QStringLiteral("### "))) {
    for (const QStringList& row : rowsOf(text)) {
      static const QRegularExpression unit(QStringLiteral("`([\\w/.*]+)`(\\s*\\(`(\\w+(?:::\\w+)?)`\\))?"));
      for (const QRegularExpressionMatch& m : unit.globalMatch(row.value(0))) {
        const QStringList files = filesOf(folder + u'/' + m.captured(1));
        if (files.isEmpty())
          faults << "the unit " + folder + u'/' + m.captured(1) + " is not there";
        else if (m.hasCaptured(3) && !names(textOf(files), m.captured(3)))
          faults << "`" + m.captured(3) + "` is not in " + folder + u'/' + m.captured(1);
      }
    }
  }
  return faults;
}

// Section 2: a window's controls stand in the files its heading names.
QStringList faultsOfControls(const QString& section) {
  static const QRegularExpression files(QStringLiteral("\\(`\\w+`, ([\\w/*.]+)\\)$|\\(([\\w/]+)\\)$"));
  QStringList faults;
  for (const auto& [heading, text] : sectionsOf(section, QStringLiteral("### "))) {
    const QRegularExpressionMatch where = files.match(heading);
    if (!where.hasMatch()) continue;
    const QString pattern = where.captured(1).isEmpty() ? where.captured(2) : where.captured(1);
    const QString code = textOf(filesOf(pattern));
    const QList<QStringList> rows = rowsOf(text);
    if (rows.isEmpty()) continue;
    const qsizetype column = rows.front().indexOf(QStringLiteral(" Control "));
    for (const QStringList& row : rows.mid(1))
      for (const QString& name : codeNamesIn(row.value(column)))
        if (!names(code, name)) faults << "`" + name + "` is not in " + pattern;
  }
  return faults;
}

// "setting `X`": a stored key of the table of settings.
QStringList faultsOfSettings(const QString& document) {
  static const QRegularExpression setting(QStringLiteral("\\bsetting `(\\w+)`"));
  const QString table = readText(kSource + "/src/shell/Settings.h");
  QStringList faults;
  for (const QRegularExpressionMatch& m : setting.globalMatch(document))
    if (!table.contains(u'"' + m.captured(1) + u'"')) faults << "no setting is stored as " + m.captured(1);
  return faults;
}

// The record fields said to be spare: fields of their record that no holder field takes.
QStringList faultsOfSpareFields(const QString& document) {
  QStringList faults;
  const auto check = [&faults](const QStringList& spare, const platform::RecordLayout& layout,
                               const QStringList& holder) {
    for (const QString& name : spare)
      if (layout.indexOf(name) < 0)
        faults << name + " is said to be spare, but " + layout.name() + " has no such field";
      else if (holder.contains(name))
        faults << name + " is said to be spare, but games::holderFields takes it in " + layout.name();
  };
  QStringList cardHolder, baseHolder;
  for (std::size_t row = 0; row < games::holderFields.size(); ++row) {
    cardHolder << games::tcarte::layout().field(games::holderFields[row].card).name;
    baseHolder << QString::fromLatin1(games::holderFields[row].playersBase);
  }
  const QString spareCard = document.section(QStringLiteral("### Spare fields\n\n"), 1).section(u':', 0, 0);
  EXPECT_FALSE(codeNamesIn(spareCard).isEmpty()) << "the card's spare fields are no longer listed";
  check(codeNamesIn(spareCard), games::tcarte::layout(), cardHolder);
  // "`Reserve1`-`Reserve10` spare" in the players base's row.
  static const QRegularExpression range(QStringLiteral("`(\\D+)(\\d+)`-`\\1(\\d+)` spare"));
  const QRegularExpressionMatch reserves =
      range.match(document.section(QStringLiteral("| players base"), 1).section(u'\n', 0, 0));
  EXPECT_TRUE(reserves.hasMatch()) << "the players base's spare fields are no longer listed";
  QStringList spareBase;
  for (int n = reserves.captured(2).toInt(); reserves.hasMatch() && n <= reserves.captured(3).toInt(); ++n)
    spareBase << reserves.captured(1) + QString::number(n);
  check(spareBase, sales::tjoueur::layout(), baseHolder);
  return faults;
}

// The words of the code of src/ (literals' words too, comments' never), the names of its units,
// and the keys of the table of settings.
struct SourceWords {
  QSet<QString> code, units, settings;
};

const SourceWords& sourceWords() {
  static const SourceWords words = [] {
    SourceWords w;
    static const QRegularExpression word(QStringLiteral("[A-Za-z_]\\w*"));
    QDirIterator files(kSource + "/src", {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString path = files.next();
      w.units.insert(QFileInfo(path).completeBaseName());
      for (const QRegularExpressionMatch& m : word.globalMatch(codeOfText(readText(path), true)))
        w.code.insert(m.captured());
    }
    static const QRegularExpression key(QStringLiteral("\\{\"(\\w+)\""));
    for (const QRegularExpressionMatch& m : key.globalMatch(readText(kSource + "/src/shell/Settings.h")))
      w.settings.insert(m.captured(1));
    return w;
  }();
  return words;
}

// Every code name in backticks, prose and tables alike: each part of it stands in the code, or
// it names a unit, or a numbered setting of a series (`ZRecent0`).
QStringList faultsOfCodeNames(const QString& document) {
  const SourceWords& words = sourceWords();
  QStringList faults;
  QSet<QString> seen;
  for (const QString& name : codeNamesIn(document)) {
    if (seen.contains(name)) continue;
    seen.insert(name);
    QString series = name;
    while (!series.isEmpty() && series.back().isDigit())
      series.chop(1);
    if (words.units.contains(name) || (series != name && words.settings.contains(series))) continue;
    for (const QString& part : name.split(QStringLiteral("::"), Qt::SkipEmptyParts))
      if (!words.code.contains(QString(part).remove(u'~'))) {
        faults << "`" + name + "` stands nowhere in the code of src/";
        break;
      }
  }
  return faults;
}

// The records the glossary gives a size: "`TJoueur`, 428 bytes".
const platform::RecordLayout* recordNamed(const QString& name) {
  for (const platform::RecordLayout* layout : {&games::tcarte::layout(), &sales::tjoueur::layout(),
                                               &draw::tmasque::layout(), &models::tprespers::layout()})
    if (layout->name() == name) return layout;
  return nullptr;
}

QStringList faultsOfRecordSizes(const QString& document) {
  static const QRegularExpression size(
      QStringLiteral("`(\\w+)`(?: records)? of (\\d+) bytes|`(\\w+)`, (\\d+) bytes"));
  QStringList faults;
  for (const QRegularExpressionMatch& m : size.globalMatch(document)) {
    const QString name = m.captured(1).isEmpty() ? m.captured(3) : m.captured(1);
    const int bytes = (m.captured(1).isEmpty() ? m.captured(4) : m.captured(2)).toInt();
    const platform::RecordLayout* layout = recordNamed(name);
    if (!layout)
      faults << "no record is called " + name;
    else if (layout->size() != bytes)
      faults << QStringLiteral("%1 is said to be %2 bytes, but it is %3")
                    .arg(name)
                    .arg(bytes)
                    .arg(layout->size());
  }
  return faults;
}

// The game file's table of fields: each field is one of the card record's, of the capacity given,
// and one said to be spare in a card is no holder field.
QStringList faultsOfCardFields(const QString& document) {
  const QString table =
      document.section(QStringLiteral("### Fields\n"), 1).section(QStringLiteral("\n### "), 0, 0);
  const platform::RecordLayout& card = games::tcarte::layout();
  QStringList faults;
  const QList<QStringList> rows = rowsOf(table);
  for (const QStringList& row : rows.mid(1)) {
    const QStringList names = codeNamesIn(row.value(0));
    const QStringList capacities = row.value(1).split(u',', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < names.size(); ++i) {
      const int field = card.indexOf(names[i]);
      if (field < 0) {
        faults << names[i] + " is not a field of " + card.name();
        continue;
      }
      const QString capacity = capacities.value(capacities.size() == 1 ? 0 : i).trimmed();
      if (!capacity.isEmpty() && capacity.toInt() != card.field(field).capacity)
        faults << QStringLiteral("%1 is said to hold %2 characters, but holds %3")
                      .arg(names[i], capacity)
                      .arg(card.field(field).capacity);
      if (row.value(2).trimmed() == QLatin1String("spare"))
        for (const games::HolderField& holder : games::holderFields)
          if (holder.card == field)
            faults << names[i] + " is said to be spare, but games::holderFields takes it in " + card.name();
    }
  }
  EXPECT_GT(rows.size(), 1) << "the game file's table of fields is no longer there";
  return faults;
}

// A row saying that what is written to a setting is "never read": no code reads that row.
QStringList faultsOfNeverRead(const QString& document) {
  static const QRegularExpression claim(QStringLiteral("setting `(\\w+)`[^|]*never read"));
  // Each row of the table of settings by its keys: `Text AutoDrawSeconds{"IntC"}`, and both keys of
  // `PerGame<Text> Voice{Text{"ChxTypeVoixNum"}, Text{"UChxTypeVoixNum"}}`.
  static const QRegularExpression row(QStringLiteral("constexpr\\s+[\\w<>]+\\s+(\\w+)\\{([^;]*)"));
  static const QRegularExpression key(QStringLiteral("\\{\"(\\w+)\""));
  QHash<QString, QString> rowOfKey;
  for (const QRegularExpressionMatch& m : row.globalMatch(readText(kSource + "/src/shell/Settings.h")))
    for (const QRegularExpressionMatch& k : key.globalMatch("{" + m.captured(2)))
      rowOfKey.insert(k.captured(1), m.captured(1));
  QStringList faults;
  for (const QRegularExpressionMatch& m : claim.globalMatch(document)) {
    const QString name = rowOfKey.value(m.captured(1));
    if (name.isEmpty()) {
      faults << "no setting is stored as " + m.captured(1);
      continue;
    }
    // `AutoDrawSeconds.read()`, `BannerText.of(75).value()`, `Voice.loto.isSet()`.
    const QRegularExpression read("\\b" + name + "\\b[\\w.()]*\\.(?:read|value|isSet|isYes)\\(");
    QDirIterator files(kSource + "/src", {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString path = files.next();
      if (read.match(codeOfText(readText(path))).hasMatch()) {
        faults << "setting " + m.captured(1) + " is said to be never read, but " +
                      path.mid(kSource.size() + 1) + " reads it";
        break;
      }
    }
  }
  return faults;
}

} // namespace

TEST(GlossaryDocTest, EveryNameStandsWhereTheGlossarySays) {
  const QString document = readText(kSource + "/docs/GLOSSARY.md");
  ASSERT_FALSE(document.isEmpty());
  QStringList faults;
  for (const auto& [heading, text] : sectionsOf(document, QStringLiteral("## "))) {
    if (heading.startsWith(QStringLiteral("1. ")))
      faults << faultsOfUnits(text);
    else
      faults << faultsOfPaths(text);
    if (heading.startsWith(QStringLiteral("2. "))) faults << faultsOfControls(text);
  }
  faults << faultsOfSettings(document) << faultsOfSpareFields(document) << faultsOfCodeNames(document)
         << faultsOfRecordSizes(document) << faultsOfCardFields(document) << faultsOfNeverRead(document);
  for (const QString& fault : faults)
    ADD_FAILURE() << "docs/GLOSSARY.md: " << fault.toStdString();
}

// The checks themselves, on stale lines: each case a line and what the test says of it.
TEST(GlossaryDocTest, SaysWhichNameNoLongerStandsWhereItIsSaid) {
  const struct {
    const char* line;
    QStringList (*check)(const QString&);
    const char* fault;
  } cases[] = {
      {"`games/Gone.cpp`", faultsOfPaths, "src/games/Gone.cpp is not there"},
      {"`games/TCarte.cpp` (`noSuchName`)", faultsOfPaths, "`noSuchName` is not in games/TCarte.cpp"},
      // Named only in a comment.
      {"`draw/windows/Tirage.h` (`ListBox4`)", faultsOfPaths, "`ListBox4` is not in draw/windows/Tirage.h"},
      {"### sales\n| Unit | Job |\n| `Gone` | |", faultsOfUnits, "the unit sales/Gone is not there"},
      {"### sales\n| Unit | Job |\n| `windows/VteDir` (`TfrmGone`) | |", faultsOfUnits,
       "`TfrmGone` is not in sales/windows/VteDir"},
      {"### A window (`TfrmVDir`, sales/windows/VteDir.cpp)\n| Control | Job |\n| `Edit99` | |",
       faultsOfControls, "`Edit99` is not in sales/windows/VteDir.cpp"},
      {"written to setting `NoSuchKey`", faultsOfSettings, "no setting is stored as NoSuchKey"},
      {"### Spare fields\n\n`Pos`, `Nom`, `Bogus`: spare\n| players base | `Bogus1`-`Bogus2` spare |",
       faultsOfSpareFields,
       "Nom is said to be spare, but games::holderFields takes it in TCarte\n"
       "Bogus is said to be spare, but TCarte has no such field\n"
       "Bogus1 is said to be spare, but TJoueur has no such field\n"
       "Bogus2 is said to be spare, but TJoueur has no such field"},
      // A code name in prose, renamed since; units and numbered settings stand as they are.
      {"the players are counted by `countPlayersGone` and `games::holderFields`", faultsOfCodeNames,
       "`countPlayersGone` stands nowhere in the code of src/"},
      {"`PrincipalUi`, settings `ZRecent0`-`ZRecent9`, `TCarte::layout`", faultsOfCodeNames, ""},
      {"A run of `TCarte` records of 573 bytes; `TJoueur`, 420 bytes; `TMasque`, 248 bytes",
       faultsOfRecordSizes, "TJoueur is said to be 420 bytes, but it is 428"},
      {"### Fields\n| Field | Cap. | Card record |\n|---|---|---|\n| `Nom` | 15 | spare |\n"
       "| `InfA`, `InfB` | 71 | the card's texts |\n| `TelPort`, `Bogus` | 14, 5 | spare |\n",
       faultsOfCardFields,
       "Nom is said to be spare, but games::holderFields takes it in TCarte\n"
       "InfA is said to hold 71 characters, but holds 70\n"
       "InfB is said to hold 71 characters, but holds 70\n"
       "Bogus is not a field of TCarte"},
      {"| `CheckBox1` | | written to setting `BlqDbleClicSG`, never read |", faultsOfNeverRead,
       "setting BlqDbleClicSG is said to be never read, but src/draw/windows/Echange.cpp reads it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.check(QString::fromUtf8(c.line)).join(u'\n').toStdString(), c.fault);
  }
}
