// The bingo pattern editor through the X server: Replace acts on the pattern the editor shows
// and names, never writing it over another row the list highlights.
#include "EveningSteps.h"
#include "XSession.h"

#include "draw/TMasque.h"

#include <QDirIterator>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// From the top left of the draw preparation's frame: "Winning models". From the top left of the
// editor's frame: the list's rows, the squares, the name and the buttons.
constexpr QPoint kWinningModels{704, 627};
constexpr QPoint kFirstPatternRow{100, 81}, kSecondPatternRow{100, 95};
constexpr QPoint kTopLeftSquare{465, 120};
constexpr int kSquareStep = 55;
constexpr QPoint kPatternName{575, 460}, kAddPattern{483, 497}, kReplacePattern{574, 497};

QString patternFileUnder(const QString& dataHome) {
  QDirIterator files(dataHome, {QStringLiteral("LstPtrn.dat")}, QDir::Files, QDirIterator::Subdirectories);
  return files.hasNext() ? files.next() : QString();
}

// The name and squares of each pattern the editor lists, by name.
QMap<QString, QString> storedPatterns(const QString& file) {
  QMap<QString, QString> patterns;
  if (const auto entries = draw::tmasque::visible(file))
    for (const draw::tmasque::Entry& entry : *entries)
      patterns.insert(entry.name, draw::tmasque::patternSquares(file, entry.id));
  return patterns;
}

// A click whose answer is a message or question, answered with Enter.
bool clickAndAnswerPatternNotice(const XSession& session, QPoint at) {
  const QList<qulonglong> before = session.windows();
  session.click(at);
  const qulonglong answer = session.waitForNewWindow(before);
  if (!answer) return false;
  session.activate(answer);
  session.key(QStringLiteral("Return"));
  return session.waitUntilGone(answer);
}

} // namespace

TEST(DeskWindows, ReplaceInThePatternEditorWritesOverThePatternShownOnly) {
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindow(session));
  ASSERT_TRUE(createBingoGame(session, QStringLiteral("Bingo Night")));
  const qulonglong preparation = openDrawPreparation(session, false);
  ASSERT_TRUE(preparation);
  ASSERT_TRUE(
      session.settledPlace(preparation, [](QRect p) { return XSession::kDesk.contains(p); }).isValid());
  session.click(session.frame(preparation).topLeft() + kWinningModels);
  const qulonglong editor = session.waitForWindow(QStringLiteral("Pattern - winning combinations"));
  ASSERT_TRUE(editor);
  ASSERT_TRUE(session.settledPlace(editor, [](QRect p) { return XSession::kDesk.contains(p); }).isValid());
  const QPoint origin = session.frame(editor).topLeft();
  const auto doubleClickSquare = [&](int column, int row) {
    session.point(origin + kTopLeftSquare + QPoint(column, row) * kSquareStep);
    session.run(QStringLiteral("xdotool"),
                {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                 QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
  };
  const auto addPattern = [&](const QString& name, const QList<QPoint>& squares) {
    for (const QPoint square : squares)
      doubleClickSquare(square.x(), square.y());
    session.click(origin + kPatternName);
    session.type(name);
    return clickAndAnswerPatternNotice(session, origin + kAddPattern);
  };
  ASSERT_TRUE(addPattern(QStringLiteral("Corner"), {{0, 0}}));
  ASSERT_TRUE(addPattern(QStringLiteral("Line"), {{0, 0}, {1, 0}, {2, 0}}));
  const QString file = patternFileUnder(session.dataHome());
  const QMap<QString, QString> added = storedPatterns(file);
  ASSERT_EQ(added.keys(), (QStringList{"Corner", "Line"}));

  // "Corner" shown (chosen with the keys, as a first click on a row may only highlight it) and
  // changed, then one click on "Line", then Replace, answered Yes.
  session.click(origin + kFirstPatternRow);
  session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("Up"));
  doubleClickSquare(4, 4);
  session.click(origin + kSecondPatternRow);
  ASSERT_TRUE(clickAndAnswerPatternNotice(session, origin + kReplacePattern));

  // Each pattern keeps its name; "Line" holds its own squares whichever the editor showed.
  const QMap<QString, QString> after = storedPatterns(file);
  EXPECT_EQ(after.keys(), (QStringList{"Corner", "Line"}));
  EXPECT_EQ(after.value(QStringLiteral("Line")), added.value(QStringLiteral("Line")));
}
