/*
 * Checks the reprint data read from a game file: the in-play card list, the groups by edit date or
 * holder, one card's view items, and two view layouts. ReprintGame builds an eight-card game and
 * loads it once; each test reads the resulting lists, and a failed load empties them.
 */
#include "printing/ReprintData.h"

#include "PrintingGames.h"
#include "support/PageOps.h"

#include <gtest/gtest.h>

using namespace games::tcarte;

namespace {

// Cards 1-3 edited on two dates, 4-6 sold to two holders (6 with its holder blanked),
// 7 available, 8 blocked.
struct ReprintGame {
  explicit ReprintGame(bool bingo = false) {
    root.addGame("Game", 1200, bingo, "A", [](int n, platform::Record& card) {
      // Card n takes the state at index n - 1: cards 1 to 3 get E, 4 to 6 get J, and cards 7 and 8
      // get one each.
      const char* states = "EEEJJJDB";
      if (n > 8) return;
      card.setText(EtatCarte, QString(QChar(states[n - 1])));
      card.setText(Edit, n <= 2 ? u"12/04/2022 15:35:43" : u"01/05/2022 09:00:00");
      if (n == 4 || n == 5) card.setText(Nom, n == 4 ? u"Martin" : u"Bernard");
      // Card 1 is edited yet named, so names() leaving it out shows that only holders of sold
      // cards are listed.
      if (n == 1) card.setText(Nom, u"Edited holder");
    });
    EXPECT_TRUE(data.load(root.services.gamesFolder() + "Game.dat"));
  }
  PrintingRoot root;
  printing::ReprintData data;
};

} // namespace

TEST(ReprintDataTest, ListsGroupsAndGroupSelections) {
  ReprintGame game;
  EXPECT_FALSE(game.data.bingo());
  // Cards 7 and 8, in neither state E nor J, are left out.
  EXPECT_EQ(game.data.cards(), (QStringList{"00001", "00002", "00003", "00004", "00005", "00006"}));
  // Dates sort as text: the 1st of May before the 12th of April.
  EXPECT_EQ(game.data.dates(), (QStringList{"01/05/2022 09:00:00", "12/04/2022 15:35:43"}));
  EXPECT_EQ(game.data.names(), (QStringList{"Bernard", "Martin"})) << "holders of cards in play only";

  // A date group needs the whole stored text, so cutting the seconds matches nothing. An empty
  // holder name does not pick card 6, whose holder is blank.
  const struct {
    QString line;
    bool byName;
    QStringList cards;
  } groups[] = {
      {"12/04/2022 15:35:43", false, {"00001", "00002"}},
      {"01/05/2022 09:00:00", false, {"00003", "00004", "00005", "00006"}},
      {"12/04/2022 15:35", false, {}},
      {"Martin", true, {"00004"}},
      {"", true, {}},
  };
  for (const auto& g : groups) {
    SCOPED_TRACE(g.line.toStdString());
    EXPECT_EQ(game.data.group(g.line, g.byName), g.cards);
  }
  const QStringList items = game.data.viewItems("00004");
  ASSERT_EQ(items.size(), 28);
  EXPECT_EQ(items[0], "00004");
  EXPECT_TRUE(game.data.viewItems("00007").isEmpty()) << "an available card is not viewed";
}

TEST(ReprintDataTest, AnUnreadableGameEmptiesTheLists) {
  ReprintGame game;
  // The failed load clears the lists that the fixture's earlier load filled.
  EXPECT_FALSE(game.data.load(game.root.services.gamesFolder() + "None.dat"));
  EXPECT_TRUE(game.data.cards().isEmpty());
  EXPECT_TRUE(game.data.dates().isEmpty());
}

TEST(ReprintDataTest, TheNinetyBallViewKeepsItsCellsInsideTheFrame) {
  for (const QSize view : {QSize(420, 200), QSize(300, 90), QSize(900, 250)}) {
    SCOPED_TRACE(view.width());
    const printing::CardView90Geometry g = printing::cardView90Geometry(view.width(), view.height());
    // The unit is ninety percent of the height shared over 18 rows. For 420 by 200, u = 180 / 18 =
    // 10, so the frame is 396 by 186 and cell [1][3] sits 140 right and 70 down, 30 by 40. For 300
    // by 90, u = 4 and the frame is 162 by 78.
    const int u = (9 * view.height() / 10) / 18;
    EXPECT_EQ(g.frame.size(), QSize(39 * u + 6, 18 * u + 6));
    EXPECT_EQ(g.cells[1][3], QRect(g.frame.left() + 14 * u, g.frame.top() + 7 * u, 3 * u, 4 * u));
    for (const auto& row : g.cells)
      for (const QRect& cell : row)
        EXPECT_TRUE(g.frame.contains(cell));
  }
}

TEST(ReprintDataTest, TheBingoViewStaysOnItsPage) {
  ReprintGame game(true);
  platform::PrinterSetup printer;
  platform::PageDocument doc(printer);
  printing::layoutCardView75(doc, game.data.viewItems("00002"));
  ASSERT_EQ(doc.pageCount(), 1);
  const QRect page(QPoint(0, 0), doc.page(0).size);
  EXPECT_EQ(page.size(), printing::kCardView75Paper);
  const auto rects = ops(doc, 0, platform::PageOp::Rectangle);
  // A bingo card's 5 by 5 grid gives the 25 rectangles.
  ASSERT_EQ(rects.size(), 25u);
  for (const platform::PageOp& op : doc.page(0).ops)
    EXPECT_TRUE(page.contains(op.rect())) << op.text.toStdString();
  ASSERT_TRUE(textOp(doc, 0, "FREE"));
  EXPECT_EQ(textOp(doc, 0, "00002")->rect(), QRect(5000, 2500, 1050, 1000));
  // Column B, row 2 holds the card's second cell.
  EXPECT_EQ(rects[1].rect(), QRect(2500, 1400, 1200, 900));
}
