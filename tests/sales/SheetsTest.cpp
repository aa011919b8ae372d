/*
 * Tests the sheet functions over games whose sheet cards start at 10001, six to a sheet.
 * readSheets sorts sheets into available and distributed, and sheetCards expands sheet names into
 * card numbers. distributeSheets and excludeSheets write those cards, leaving alone the cards
 * whose state does not allow the change.
 */
#include "sales/Sheets.h"
#include "SalesGame.h"

#include <gtest/gtest.h>

using namespace sales;
using namespace games::tcarte;

namespace {

const Holder kSheetHolder{.Nom = "Martin", .Prenom = "Léa", .Ville = "Lyon"};

// Three sheets: sheet 1 free, sheet 2 with one card in play, sheet 3 free ("E" counts).
const QString kSheets = "DDDDDD"
                        "DDJDDD"
                        "EEEEEE";

} // namespace

TEST(SheetsTest, ASheetIsAvailableOnlyWhenItsSixCardsAreOutOfPlay) {
  // Five sheets: the Z sheet and the B sheet count as distributed like the one with J, so only the
  // all-D and all-E sheets are available.
  SalesGame game("", "A", kSheets + "ZZZZZZ" + "DDDDDB");
  SheetLists sheets;
  ASSERT_EQ(readSheets(game.path(), sheets), GameStatus::Ok);
  EXPECT_EQ(sheets.ITG.size(), 30);
  EXPECT_EQ(sheets.ITG.front(), "10001");
  EXPECT_EQ(sheets.available, (QStringList{"001", "003"}));
  EXPECT_EQ(sheets.distributed, (QStringList{"002", "004", "005"}));
  // Selected in any order, the cards come sheet by sheet in ascending order.
  const QStringList cards = sheetCards(sheets, {"003", "001"});
  ASSERT_EQ(cards.size(), 12);
  EXPECT_EQ(cards[0], "10001");
  EXPECT_EQ(cards[6], "10013");
}

TEST(SheetsTest, DistributingGivesTheSixCardsTheHolderAndTexts) {
  SalesGame game("", "A", kSheets);
  SheetLists sheets;
  readSheets(game.path(), sheets);
  // The pair gives the two card texts; each is padded to 70 characters, the empty one to 70
  // spaces.
  const CardWrite result = distributeSheets(game.path(), sheetCards(sheets, {"003"}), kSheetHolder,
                                            std::make_pair(QString("Club"), QString()));
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.written.size(), 6);
  for (int r = 10013; r <= 10018; ++r) {
    EXPECT_EQ(game.state(r), "J");
    EXPECT_EQ(game.text(r, Nom), "Martin");
    EXPECT_EQ(game.text(r, InfA), QString("Club").leftJustified(70));
    EXPECT_EQ(game.text(r, InfB), QString(70, ' '));
  }
  readSheets(game.path(), sheets);
  EXPECT_EQ(sheets.available, QStringList{"001"});

  // A sheet that lost a card since it was listed is refused whole.
  const QByteArray before = game.bytes();
  const CardWrite refused =
      distributeSheets(game.path(), sheetCards(sheets, {"002"}), kSheetHolder, std::nullopt);
  EXPECT_EQ(refused.status, CardWrite::Refused);
  // Sheet 002 spans 10007 to 10012; its third card, 10009, is the J that blocks it.
  EXPECT_EQ(refused.refused, QStringList{"10009"});
  EXPECT_EQ(game.bytes(), before);
}

TEST(SheetsTest, ExcludingChangesOnlyTheCardsInPlay) {
  SalesGame game("", "M",
                 "JJJJJJ"
                 "JZZBJJ");
  platform::Record card = game.record(10001);
  card.setText(InfA, u"Club");
  card.setText(InfMA, u"Coupon");
  game.file().write(10001, card);
  const platform::Record blocked = game.record(10010);
  const platform::Record empty = game.record(10008);
  SheetLists sheets;
  readSheets(game.path(), sheets);
  ASSERT_EQ(sheets.distributed, (QStringList{"001", "002"}));

  const CardWrite result = excludeSheets(game.path(), sheetCards(sheets, sheets.distributed));
  ASSERT_TRUE(result.ok());
  // The six J cards of sheet 001 and the three J cards of sheet 002: 10007, 10011 and 10012.
  EXPECT_EQ(result.written.size(), 9);
  EXPECT_EQ(game.state(10001), "E");
  EXPECT_EQ(game.text(10001, Nom), "");
  EXPECT_EQ(game.text(10001, InfA), "");
  EXPECT_EQ(game.text(10001, InfMA), "Coupon"); // coupon texts and date stay
  // The B and Z cards are left byte for byte as they were.
  EXPECT_EQ(game.record(10010), blocked);
  EXPECT_EQ(game.record(10008), empty);
}
