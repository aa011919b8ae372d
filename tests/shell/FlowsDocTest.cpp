// docs/FLOWS.md follows paths through the code as `file:line` stops: each must still stand
// where the document says, or the document must follow the code.
#include "support/DocStops.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace docstops;

const QString kSource = QStringLiteral(PELLANDRA_SOURCE_DIR);

// One step of a path: a numbered item with its lines joined.
QStringList stepsOf(const QString& document) {
  return document.split(QRegularExpression(QStringLiteral("\\n(?=\\d+\\. )")));
}

// A definition stands at the start of its line, where a call or a use stands indented, and
// names what it defines before its first bracket: a one-line definition that calls `name` in
// its body does not define it.
bool defines(const QString& line, const QString& name) {
  const QString code = codeOf(line);
  if (code.isEmpty() || code.front().isSpace()) return false;
  const qsizetype at = wordAt(code, name), bracket = code.indexOf(u'(');
  return at >= 0 && (bracket < 0 || at < bracket);
}

// Where `name` stands in `lines` now: the lines that hold it (that define it, for a definition).
QString whereNow(const QStringList& lines, const QString& name, bool definition) {
  QStringList found;
  for (int i = 0; i < lines.size(); ++i)
    if (definition ? defines(lines[i], name) : holds(lines[i], name)) found << QString::number(i + 1);
  if (found.isEmpty()) return QStringLiteral("it is no longer in that file");
  return QStringLiteral("it stands at %1 %2 now")
      .arg(found.size() == 1 ? "line" : "lines", found.join(u", "));
}

// What is wrong with the stops of `step`, the sources under `sourceRoot`: a stop without its
// name, a file or line that is not there, a line without the name as a whole word, or without
// its definition for a stop that says "defines". A "line N" stop is in the file the step
// begins with.
QStringList faultsOf(const QString& step, const QString& sourceRoot, int* stops) {
  static const QRegularExpression anyStop(QStringLiteral("`[^`\\s]+:\\d+`|\\bline \\d+"));
  static const QRegularExpression namedStop(
      QStringLiteral("`([\\w/]+\\.(?:cpp|h)):(\\d+)`\\s+\\((defines )?`([^`]+)`\\)|"
                     "\\bline (\\d+)\\s+\\((defines )?`([^`]+)`\\)"));
  QStringList faults;
  QString stepFile;
  int named = 0;
  for (auto match = namedStop.globalMatch(step); match.hasNext();) {
    const QRegularExpressionMatch stop = match.next();
    const bool inFile = !stop.captured(1).isEmpty();
    if (inFile && stepFile.isEmpty()) stepFile = stop.captured(1);
    const QString file = inFile ? stop.captured(1) : stepFile;
    const int line = (inFile ? stop.captured(2) : stop.captured(5)).toInt();
    const bool definition = !(inFile ? stop.captured(3) : stop.captured(6)).isEmpty();
    const QString name = inFile ? stop.captured(4) : stop.captured(7);
    ++named;
    const QString where = QStringLiteral("docs/FLOWS.md: the stop %1:%2 (%3`%4`)")
                              .arg(file)
                              .arg(line)
                              .arg(definition ? "defines " : "", name);
    const QString path = sourceRoot + "/src/" + file;
    const QStringList lines = readText(path).split(u'\n');
    if (file.isEmpty() || !QFile::exists(path))
      faults << where + ": there is no such file";
    else if (line < 1 || line > lines.size() ||
             !(definition ? defines(lines[line - 1], name) : holds(lines[line - 1], name)))
      faults << where + (definition ? " no longer defines it; " : " no longer holds it; ") +
                    whereNow(lines, name, definition);
  }
  int all = 0;
  for (auto match = anyStop.globalMatch(step); match.hasNext(); match.next())
    ++all;
  if (all != named) faults << "docs/FLOWS.md: a stop without its name in brackets: " + step.left(60);
  *stops += named;
  return faults;
}

QStringList faultsOfDocument(const QString& document, const QString& sourceRoot, int* stops) {
  QStringList faults;
  for (const QString& step : stepsOf(document))
    faults << faultsOf(step, sourceRoot, stops);
  return faults;
}

} // namespace

TEST(FlowsDocTest, EveryStopHoldsTheNameItGives) {
  const QString document = readText(kSource + "/docs/FLOWS.md");
  ASSERT_FALSE(document.isEmpty());
  int stops = 0;
  for (const QString& fault : faultsOfDocument(document, kSource, &stops))
    ADD_FAILURE() << fault.toStdString();
  EXPECT_GT(stops, 0);
}

// The check itself, on a small source: each case a stop and what the check says of it.
TEST(FlowsDocTest, SaysWhichStopToEditAndWhereItsNameStandsNow) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  ASSERT_TRUE(QDir(root.path()).mkpath("src/draw"));
  QFile source(root.path() + "/src/draw/Screen.cpp");
  ASSERT_TRUE(source.open(QIODevice::WriteOnly));
  source.write("void Screen::startAutomaticDraw() {}\n"               // 1
               "\n"                                                   // 2
               "void Screen::click() {\n"                             // 3
               "  startAutomaticDraw();\n"                            // 4
               "  audience_.setBanner(text);\n"                       // 5
               "}\n"                                                  // 6
               "void Screen::setBanner() {}\n"                        // 7
               "void Screen::stop() { stopAutomaticDraw(); }\n"       // 8
               "// stopAutomaticDraw ends the automatic draw\n"       // 9
               "void Screen::close() {} // closeScreen comes later\n" // 10
               "  /* closeScreen */ int y = 0;\n");                   // 11
  source.close();
  const struct {
    const char* stop;
    const char* fault; // none: the stop holds
  } cases[] = {
      {"`draw/Screen.cpp:4` (`startAutomaticDraw`)", nullptr},
      {"`draw/Screen.cpp:7` (defines `Screen::setBanner`)", nullptr},
      {"`draw/Screen.cpp:3` (`Screen::click`), line 5 (`audience_.setBanner`)", nullptr},
      // A renamed function whose old name is part of the new one.
      {"`draw/Screen.cpp:4` (`startAutomatic`)",
       "docs/FLOWS.md: the stop draw/Screen.cpp:4 (`startAutomatic`) no longer holds it; it is no longer in "
       "that file"},
      // A definition that moved, its stop now on a call.
      {"`draw/Screen.cpp:5` (defines `setBanner`)",
       "docs/FLOWS.md: the stop draw/Screen.cpp:5 (defines `setBanner`) no longer defines it; it stands at "
       "line 7 now"},
      {"`draw/Screen.cpp:2` (`startAutomaticDraw`)",
       "docs/FLOWS.md: the stop draw/Screen.cpp:2 (`startAutomaticDraw`) no longer holds it; it stands at "
       "lines 1, 4 now"},
      {"`draw/Screen.cpp:40` (`click`)",
       "docs/FLOWS.md: the stop draw/Screen.cpp:40 (`click`) no longer holds it; it stands at line 3 now"},
      {"`draw/Gone.cpp:1` (`click`)",
       "docs/FLOWS.md: the stop draw/Gone.cpp:1 (`click`): there is no such file"},
      {"`draw/Screen.cpp:3`", "docs/FLOWS.md: a stop without its name in brackets: 1. `draw/Screen.cpp:3`"},
      // A one-line definition that calls the name in its body defines something else.
      {"`draw/Screen.cpp:8` (defines `stopAutomaticDraw`)",
       "docs/FLOWS.md: the stop draw/Screen.cpp:8 (defines `stopAutomaticDraw`) no longer defines it; it is "
       "no longer in that file"},
      {"`draw/Screen.cpp:8` (`stopAutomaticDraw`)", nullptr},
      // A comment never holds a stop's name, at the start of its line or after code.
      {"`draw/Screen.cpp:9` (defines `stopAutomaticDraw`)",
       "docs/FLOWS.md: the stop draw/Screen.cpp:9 (defines `stopAutomaticDraw`) no longer defines it; it is "
       "no longer in that file"},
      {"`draw/Screen.cpp:9` (`stopAutomaticDraw`)",
       "docs/FLOWS.md: the stop draw/Screen.cpp:9 (`stopAutomaticDraw`) no longer holds it; it stands at "
       "line "
       "8 now"},
      {"`draw/Screen.cpp:10` (`closeScreen`)", "docs/FLOWS.md: the stop draw/Screen.cpp:10 (`closeScreen`) "
                                               "no longer holds it; it is no longer in that "
                                               "file"},
      {"`draw/Screen.cpp:11` (`closeScreen`)", "docs/FLOWS.md: the stop draw/Screen.cpp:11 (`closeScreen`) "
                                               "no longer holds it; it is no longer in that "
                                               "file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stop);
    int stops = 0;
    const QStringList faults = faultsOfDocument(QStringLiteral("1. ") + c.stop, root.path(), &stops);
    EXPECT_EQ(faults.join(u'\n').toStdString(), c.fault ? c.fault : "");
  }
}
