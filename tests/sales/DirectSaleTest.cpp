#include "sales/DirectSale.h"
#include "SalesGame.h"
#include "sales/GameCards.h"
#include "support/InjectedWriteFailure.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace sales;
using namespace games::tcarte;

namespace {

SaleRequest request(int quantity) {
  SaleRequest r;
  r.quantity = quantity;
  r.buyer = {.Nom = "Martin", .Prenom = "Léa", .Ville = "Lyon"};
  r.when = QDateTime(QDate(2026, 3, 14), QTime(20, 5, 9));
  return r;
}

} // namespace

TEST(DirectSaleTest, SellsTheFirstCardsForSaleInRecordOrder) {
  SalesGame game("DEDJDD");
  const SaleResult first = ValidCrDir(game.path(), request(2));
  ASSERT_EQ(first.status, SaleResult::Sold);
  EXPECT_EQ(first.sold, (QStringList{"00001", "00003"}));
  EXPECT_EQ(first.available, 4);
  EXPECT_EQ(game.state(1), "J");
  EXPECT_EQ(game.state(2), "E"); // out of play in an automatic game: not for sale
  EXPECT_EQ(game.text(3, Nom), "Martin");
  EXPECT_EQ(game.text(3, Edit), "14/03/2026 20:05:09");
  EXPECT_EQ(game.text(3, Coupon), "S"); // without texts, texts and coupon stay
  EXPECT_EQ(ValidCrDir(game.path(), request(1)).sold, QStringList{"00005"});
}

TEST(DirectSaleTest, AManualGameSellsCardsOutOfPlayAndKeepsTheirDate) {
  SalesGame game("DEZE", "M");
  const SaleResult result = ValidCrDir(game.path(), request(2));
  ASSERT_EQ(result.status, SaleResult::Sold);
  EXPECT_EQ(result.sold, (QStringList{"00002", "00004"}));
  EXPECT_EQ(game.text(2, Edit), "01/02/2026");
  EXPECT_EQ(game.state(1), "D");
}

TEST(DirectSaleTest, TextsAreWrittenPaddedWithTheCouponMark) {
  SalesGame game("D");
  SaleRequest r = request(1);
  r.withTexts = true;
  r.InfA = "Loto du club";
  r.InfMB = "Table 4";
  r.coupon = true;
  ASSERT_EQ(ValidCrDir(game.path(), r).status, SaleResult::Sold);
  EXPECT_EQ(game.text(1, InfA), QString("Loto du club").leftJustified(70));
  EXPECT_EQ(game.text(1, InfB), QString(70, ' '));
  EXPECT_EQ(game.text(1, InfMA), QString(17, ' '));
  EXPECT_EQ(game.text(1, InfMB), QString("Table 4").leftJustified(17));
  EXPECT_EQ(game.text(1, Coupon), "C");
}

// The organiser is told how many cards are left; nothing is written, nothing counts as sold.
TEST(DirectSaleTest, RefusedSalesLeaveTheFileByteIdentical) {
  const struct {
    const char* what;
    QString states, kind;
    int quantity;
    SaleResult::Status status;
    int available;
  } cases[] = {
      {"more than for sale", "DJDE", "A", 3, SaleResult::NotEnough, 2},
      {"nothing asked", "DD", "A", 0, SaleResult::NotEnough, 2},
      {"no game kind in the header", "DD", "", 1, SaleResult::NotAGame, 0},
  };
  for (const auto& c : cases) {
    SalesGame game(c.states, c.kind);
    const QByteArray before = game.bytes();
    const SaleResult result = ValidCrDir(game.path(), request(c.quantity));
    EXPECT_EQ(result.status, c.status) << c.what;
    EXPECT_EQ(result.available, c.available) << c.what;
    EXPECT_TRUE(result.sold.isEmpty()) << c.what;
    EXPECT_EQ(game.bytes(), before) << c.what;
  }
  SalesGame game("D");
  const QByteArray before = game.bytes();
  InjectedWriteFailure full(ENOSPC);
  const SaleResult failed = ValidCrDir(game.path(), request(1));
  EXPECT_EQ(failed.status, SaleResult::Failed);
  EXPECT_TRUE(failed.sold.isEmpty());
  EXPECT_EQ(game.bytes(), before);
}

// Two sales one after the other never give one card to two buyers.
TEST(DirectSaleTest, ASoldCardIsNeverSoldAgain) {
  SalesGame game("DDD");
  SaleRequest second = request(2);
  second.buyer.Nom = "Dupont";
  ASSERT_EQ(ValidCrDir(game.path(), request(2)).status, SaleResult::Sold);
  const SaleResult result = ValidCrDir(game.path(), second);
  EXPECT_EQ(result.status, SaleResult::NotEnough);
  EXPECT_EQ(result.available, 1);
  EXPECT_EQ(game.text(1, Nom), "Martin");
  EXPECT_EQ(game.text(2, Nom), "Martin");
}

// A record is sold as its card only when its line carries the card's number: one that
// carries another is passed over, and the next card is sold instead.
TEST(DirectSaleTest, ARecordThatDoesNotCarryItsCardIsNeverSold) {
  SalesGame game("DDD");
  platform::Record moved = game.record(1);
  moved.setText(LgnCarte, "00009" + moved.text(LgnCarte).mid(5));
  ASSERT_TRUE(game.file().write(1, moved));
  const SaleResult result = ValidCrDir(game.path(), request(2));
  ASSERT_EQ(result.status, SaleResult::Sold);
  EXPECT_EQ(result.sold, (QStringList{"00002", "00003"}));
  EXPECT_EQ(game.record(1), moved);
}

// A sale costs its own records: on a disk with 1 MB free, far less than the 6.4 MB of a
// full game, twenty cards are sold.
TEST(DirectSaleTest, ATwentyCardSaleOfAFullGameNeedsOnlyItsOwnRoom) {
  SalesGame game(QString(10000, u'D'), "A", QString(1200, u'D'));
  LimitedFreeSpace disk(1 << 20);
  const SaleResult result = ValidCrDir(game.path(), request(20));
  EXPECT_EQ(result.status, SaleResult::Sold);
  EXPECT_EQ(result.sold.size(), 20);
  EXPECT_EQ(game.state(20), "J");
}
