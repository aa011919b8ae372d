// Cards bought from a supplier typed by hand through the X server, in both games: what the
// organiser types over a highlighted number or cell is what the game file holds, and a card
// half typed is not closed away unasked.
#include "EveningSteps.h"
#include "HallFiles.h"
#include "XSession.h"

#include "games/TCarte.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// The main window's "Manual games" link; in the hub, from the top left of its contents, the new
// game's name, its two creation buttons and "Complete".
constexpr QPoint kManualGamesLink{421, 372};
constexpr QPoint kHubName{258, 68}, kCreateLotto{367, 105}, kCreateBingo{457, 105}, kComplete{461, 168};

// Presses `keys` (X key names, digits as they are) one after the other, at a typist's pace.
void pressEntryKeys(const XSession& session, const QStringList& keys) {
  session.run(QStringLiteral("xdotool"),
              QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} + keys);
}
QStringList digitKeys(const QString& number) {
  QStringList keys;
  for (QChar digit : number)
    keys << QString(digit);
  return keys;
}

// A card as it is typed, row by row with Enter after each cell ("ZZ" the free centre, which takes
// no key), and as the file holds it: column by column, two digits a cell.
using CardRows = QList<QStringList>;
QStringList typedCells(const CardRows& rows) {
  QStringList keys;
  for (const QStringList& row : rows)
    for (const QString& cell : row)
      if (cell != QLatin1String("ZZ")) keys << digitKeys(cell) << QStringLiteral("Return");
  return keys;
}
QString fileLine(int number, const CardRows& rows) {
  QStringList cells;
  for (qsizetype column = 0; column < rows.front().size(); ++column)
    for (const QStringList& row : rows)
      cells << row[column].rightJustified(2, u'0');
  return QString::number(number).rightJustified(5, u'0') + u',' + cells.join(u',');
}

struct HandTypedGame {
  QString name;              // as typed in the hub
  QPoint create;             // its creation button
  QString entryTitle;        // the entry window's title
  CardRows first, second;    // the card added, then typed over it
  QString stored, notStored; // typed over the second card's last cell: stored, then not
};

// Creates the game in the hub and opens its entry window; 0 when it did not open.
qulonglong openManualEntry(const XSession& session, const HandTypedGame& game) {
  session.click(kManualGamesLink);
  const qulonglong hub = session.waitForWindow(QStringLiteral("Create or Modify a manual game."));
  if (!hub) return 0;
  const QRect place = session.settledPlace(hub, [](QRect p) { return XSession::kDesk.contains(p); });
  if (!place.isValid()) return 0;
  session.click(place.topLeft() + kHubName);
  session.type(game.name);
  session.click(place.topLeft() + game.create);
  const qulonglong created = session.waitForWindow(QStringLiteral("Creation complete"), 60000);
  if (!created) return 0;
  session.activate(created);
  session.key(QStringLiteral("Return"));
  if (!session.waitUntilGone(created)) return 0;
  // The hub lists the manual games in name order: the new one comes first.
  session.click(place.topLeft() + kComplete);
  const qulonglong entry = session.waitForWindow(game.entryTitle);
  if (!entry || !XSession::waitUntil([&] { return session.activeWindow() == entry; })) return 0;
  return entry;
}

void typeOverSelections(const XSession& session, const HandTypedGame& game) {
  const QString file = game.name + QStringLiteral(".dat");
  const auto stored = [&](const QString& line) {
    return XSession::waitUntil(
        [&] { return cardText(session.dataHome(), file, 7, games::tcarte::LgnCarte) == line; });
  };
  const qulonglong entry = openManualEntry(session, game);
  ASSERT_TRUE(entry);

  // The window proposes card 1, highlighted: 7 typed replaces it. Tab goes to the first cell,
  // Enter from cell to cell and from the last to Add.
  pressEntryKeys(session, QStringList{"7", "Tab"} + typedCells(game.first) + QStringList{"Return"});
  EXPECT_TRUE(stored(fileLine(7, game.first))) << "the first card is stored as card 7";

  // The next number is proposed, highlighted: 7 typed over it shows card 7, whose cells, each
  // highlighted as the keyboard reaches it, take the second card; the last Enter reaches Modify.
  pressEntryKeys(session, QStringList{"7", "Tab"} + typedCells(game.second) + QStringList{"Return"});
  EXPECT_TRUE(stored(fileLine(7, game.second))) << "the second card is typed over the first";

  // Shift+Tab from Modify highlights the last cell: what is typed replaces it.
  CardRows changed = game.second;
  changed.back().back() = game.stored;
  pressEntryKeys(session,
                 QStringList{"shift+Tab"} + digitKeys(game.stored) + QStringList{"Return", "Return"});
  EXPECT_TRUE(stored(fileLine(7, changed))) << "the last cell typed over";

  // A cell typed and not stored: Escape asks first, and Enter keeps the window and the cell.
  pressEntryKeys(session, QStringList{"shift+Tab"} + digitKeys(game.notStored));
  ASSERT_TRUE(answerWithEnter(session, [&] { session.key(QStringLiteral("Escape")); }))
      << "Escape asks before losing the cell typed";
  EXPECT_TRUE(session.exists(entry));
  // The cell typed back as stored: nothing is lost, and Escape closes at once.
  session.activate(entry);
  pressEntryKeys(session, QStringList{"shift+Tab", "Tab"} + digitKeys(game.stored) + QStringList{"Escape"});
  EXPECT_TRUE(session.waitUntilGone(entry));
  EXPECT_TRUE(stored(fileLine(7, changed)));
}

} // namespace

TEST(DeskWindows, CardsTypedByHandOverHighlightedNumbersAndCells) {
  XSession session;
  ASSERT_TRUE(session.started());
  const qulonglong main = waitForMainWindowAlone(session);
  ASSERT_TRUE(main) << "the main window came and the splash went";

  // "0" marks a blank square of a loto card.
  const HandTypedGame loto{QStringLiteral("Loto club"),
                           kCreateLotto,
                           QStringLiteral("Manual creation of cards."),
                           {{"5", "0", "21", "0", "44", "0", "62", "0", "85"},
                            {"0", "13", "0", "36", "47", "0", "0", "77", "88"},
                            {"8", "0", "29", "0", "0", "56", "69", "79", "0"}},
                           {{"1", "0", "22", "0", "45", "0", "63", "0", "86"},
                            {"0", "14", "0", "37", "48", "0", "67", "78", "0"},
                            {"9", "0", "28", "0", "0", "57", "0", "76", "89"}},
                           QStringLiteral("90"),
                           QStringLiteral("88")};
  const HandTypedGame bingo{QStringLiteral("Bingo club"),
                            kCreateBingo,
                            QStringLiteral("Manually create a bingo game."),
                            {{"1", "16", "31", "46", "61"},
                             {"2", "17", "32", "47", "62"},
                             {"3", "18", "ZZ", "48", "63"},
                             {"4", "19", "34", "49", "64"},
                             {"5", "20", "35", "50", "65"}},
                            {{"6", "21", "36", "51", "66"},
                             {"7", "22", "37", "52", "67"},
                             {"8", "23", "ZZ", "53", "68"},
                             {"9", "24", "39", "54", "69"},
                             {"10", "25", "40", "55", "70"}},
                            QStringLiteral("71"),
                            QStringLiteral("72")};
  for (const HandTypedGame& game : {loto, bingo}) {
    SCOPED_TRACE(game.name.toStdString());
    typeOverSelections(session, game);
  }
}
