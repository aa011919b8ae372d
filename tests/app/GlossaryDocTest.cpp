// docs/GLOSSARY.md names units, files and the names that stand in them, controls, settings and
// spare record fields: each must be where the glossary says, or the glossary must follow the code.
#include "games/HolderFields.h"
#include "games/TCarte.h"
#include "sales/TJoueur.h"
#include "support/DocStops.h"

#include <QDir>
#include <QRegularExpression>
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
  faults << faultsOfSettings(document) << faultsOfSpareFields(document);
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.check(QString::fromUtf8(c.line)).join(u'\n').toStdString(), c.fault);
  }
}
