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

// A source's code (codeOfText) by lines, each with where it starts in the whole.
struct SourceCode {
  QString code;
  QStringList lines;
  QList<qsizetype> starts;

  explicit SourceCode(const QString& text) : code(codeOfText(text)), lines(code.split(u'\n')) {
    qsizetype start = 0;
    for (const QString& line : lines) {
      starts << start;
      start += line.size() + 1;
    }
  }

  bool holds(int line, const QString& name) const { return wordAt(lines[line], name) >= 0; }

  // A definition stands at the start of its line, where a call or a use stands indented, and
  // names what it defines before its first bracket: a one-line definition that calls `name` in
  // its body does not define it. Its body or initializer follows: a function's "{" after its
  // parameters (and its qualifiers or a constructor's initializers), a variable's or a type's
  // "{" or "="; never a declaration's ";".
  bool defines(int line, const QString& name) const {
    const QString& text = lines[line];
    if (text.isEmpty() || text.front().isSpace()) return false;
    const qsizetype at = wordAt(text, name), bracket = text.indexOf(u'(');
    if (at < 0 || (bracket >= 0 && at > bracket)) return false;
    // A name with its parameters' start, `layOutCards(const LayoutChoice& choice`, is a function's.
    const qsizetype parameters = name.indexOf(u'(');
    qsizetype i = starts[line] + at + (parameters >= 0 ? parameters : name.size());
    while (i < code.size() && code[i].isSpace())
      ++i;
    const bool function = i < code.size() && code[i] == u'(';
    int depth = 0;
    for (; i < code.size(); ++i) {
      const QChar c = code[i];
      if (c == u'(' || c == u'[')
        ++depth;
      else if (c == u')' || c == u']')
        --depth;
      else if (depth == 0 && c == u'{')
        return true;
      else if (depth == 0 && (c == u';' || c == u'}'))
        return false;
      else if (depth == 0 && c == u'=')
        return !function; // a variable's initializer, or a function's `= default` without a body
    }
    return false;
  }
};

// Where `name` stands in `source` now: the lines that hold it (that define it, for a definition).
QString whereNow(const SourceCode& source, const QString& name, bool definition) {
  QStringList found;
  for (int i = 0; i < source.lines.size(); ++i)
    if (definition ? source.defines(i, name) : source.holds(i, name)) found << QString::number(i + 1);
  if (found.isEmpty())
    return definition ? QStringLiteral("no line of that file defines it")
                      : QStringLiteral("it is no longer in that file");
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
    const SourceCode source(readText(path));
    if (file.isEmpty() || !QFile::exists(path))
      faults << where + ": there is no such file";
    else if (line < 1 || line > source.lines.size() ||
             !(definition ? source.defines(line - 1, name) : source.holds(line - 1, name)))
      faults << where + (definition ? " no longer defines it; " : " no longer holds it; ") +
                    whereNow(source, name, definition);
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
               "  /* closeScreen */ int y = 0;\n"                     // 11
               "void Screen::pause(int seconds);\n"                   // 12
               "/* Before the draw:\n"                                // 13
               "Screen::resume() { comes next */\n"                   // 14
               "const char* kHelp = R\"(\n"                           // 15
               "Screen::resume() {\n"                                 // 16
               ")\";\n"                                               // 17
               "QString kTitle = \"Screen::resume() {\";\n"           // 18
               "void Screen::resume(int seconds,\n"                   // 19
               "                    bool now) {}\n"                   // 20
               "const QStringList kSteps{\"a\"};\n"                   // 21
               "extern const int kStepCount;\n");                     // 22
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
       "docs/FLOWS.md: the stop draw/Screen.cpp:8 (defines `stopAutomaticDraw`) no longer defines it; no "
       "line "
       "of that file defines it"},
      {"`draw/Screen.cpp:8` (`stopAutomaticDraw`)", nullptr},
      // A comment never holds a stop's name, at the start of its line or after code.
      {"`draw/Screen.cpp:9` (defines `stopAutomaticDraw`)",
       "docs/FLOWS.md: the stop draw/Screen.cpp:9 (defines `stopAutomaticDraw`) no longer defines it; no "
       "line "
       "of that file defines it"},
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
      // Only a definition whose body follows: never a declaration, a comment's next line or a string.
      {"`draw/Screen.cpp:12` (defines `Screen::pause`)",
       "docs/FLOWS.md: the stop draw/Screen.cpp:12 (defines `Screen::pause`) no longer defines it; no line "
       "of "
       "that file defines it"},
      {"`draw/Screen.cpp:12` (`Screen::pause`)", nullptr},
      {"`draw/Screen.cpp:14` (defines `Screen::resume`)",
       "docs/FLOWS.md: the stop draw/Screen.cpp:14 (defines `Screen::resume`) no longer defines it; it "
       "stands "
       "at line 19 now"},
      {"`draw/Screen.cpp:16` (defines `Screen::resume`)",
       "docs/FLOWS.md: the stop draw/Screen.cpp:16 (defines `Screen::resume`) no longer defines it; it "
       "stands "
       "at line 19 now"},
      {"`draw/Screen.cpp:18` (`Screen::resume`)",
       "docs/FLOWS.md: the stop draw/Screen.cpp:18 (`Screen::resume`) no longer holds it; it stands at line "
       "19 "
       "now"},
      {"`draw/Screen.cpp:19` (defines `Screen::resume`)", nullptr},
      {"`draw/Screen.cpp:21` (defines `kSteps`)", nullptr},
      {"`draw/Screen.cpp:22` (defines `kStepCount`)",
       "docs/FLOWS.md: the stop draw/Screen.cpp:22 (defines `kStepCount`) no longer defines it; no line of "
       "that file defines it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stop);
    int stops = 0;
    const QStringList faults = faultsOfDocument(QStringLiteral("1. ") + c.stop, root.path(), &stops);
    EXPECT_EQ(faults.join(u'\n').toStdString(), c.fault ? c.fault : "");
  }
}
