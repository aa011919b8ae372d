// docs/FLOWS.md follows paths through the code as `file:line` stops: each must still stand
// where the document says, or the document must follow the code.
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString kSource = QStringLiteral(PELLANDRA_SOURCE_DIR);

QString readText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One step of a path: a numbered item with its lines joined.
QStringList stepsOf(const QString& document) {
  return document.split(QRegularExpression(QStringLiteral("\\n(?=\\d+\\. )")));
}

// What is wrong with the stops of `step`: a stop without its name, a file or line that is not
// there, a line without the name. A "line N" stop is in the file the step begins with.
QStringList faultsOf(const QString& step, int* stops) {
  static const QRegularExpression anyStop(QStringLiteral("`[^`\\s]+:\\d+`|\\bline \\d+"));
  static const QRegularExpression namedStop(
      QStringLiteral("`([\\w/]+\\.(?:cpp|h)):(\\d+)`\\s+\\(`([^`]+)`\\)|\\bline (\\d+)\\s+\\(`([^`]+)`\\)"));
  QStringList faults;
  QString stepFile;
  int named = 0;
  for (auto match = namedStop.globalMatch(step); match.hasNext();) {
    const QRegularExpressionMatch stop = match.next();
    const bool inFile = !stop.captured(1).isEmpty();
    if (inFile && stepFile.isEmpty()) stepFile = stop.captured(1);
    const QString file = inFile ? stop.captured(1) : stepFile;
    const int line = (inFile ? stop.captured(2) : stop.captured(4)).toInt();
    const QString name = inFile ? stop.captured(3) : stop.captured(5);
    ++named;
    const QString where = QStringLiteral("%1:%2").arg(file).arg(line);
    const QString path = kSource + "/src/" + file;
    const QStringList lines = readText(path).split(u'\n');
    if (file.isEmpty() || !QFile::exists(path) || line < 1 || line > lines.size())
      faults << where + " is not there";
    else if (!lines[line - 1].contains(name))
      faults << where + " does not hold " + name + ": " + lines[line - 1].trimmed();
  }
  int all = 0;
  for (auto match = anyStop.globalMatch(step); match.hasNext(); match.next())
    ++all;
  if (all != named) faults << "a stop without its name in brackets: " + step.left(60);
  *stops += named;
  return faults;
}

} // namespace

TEST(FlowsDocTest, EveryStopHoldsTheNameItGives) {
  const QString document = readText(kSource + "/docs/FLOWS.md");
  ASSERT_FALSE(document.isEmpty());
  int stops = 0;
  QStringList faults;
  for (const QString& step : stepsOf(document))
    faults << faultsOf(step, &stops);
  EXPECT_GT(stops, 0);
  EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
