/*
 * Runs a sale, a sheet distribution and a release on a game created by createAutoGame with a fixed
 * random source. It then checks that the draw preparation and ChargtLB both list the remaining
 * cards in play, in the same order.
 */
#include "draw/EchangeData.h"
#include "games/CreaTirExt.h"
#include "games/RandomSource.h"
#include "sales/DirectSale.h"
#include "sales/GameCards.h"
#include "sales/Sheets.h"
#include "shell/Services.h"
#include "support/TempFolder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace sales;

// An evening's preparation on a real automatic game: the draw preparation must see the
// cards the sales put in play, and no other.
TEST(SalesScenarioTest, TheDrawPreparationListsExactlyTheCardsInPlay) {
  TempFolder folder;
  ShellServices services{"Eng", "ZWK", folder.path()};
  QDir().mkpath(services.gamesFolder());
  const QString path = services.gamesFolder() + "Soirée.dat";
  // A source that always returns 42 makes the created game the same on each run.
  LcgRandom random([] { return 42u; });
  ASSERT_TRUE(
      games::creatirext::createAutoGame(path, games::gamefile::GameType::Loto, true, "01/03/2026", random));

  SaleRequest sale;
  sale.quantity = 10;
  sale.buyer.Nom = "Martin";
  const SaleResult sold = ValidCrDir(path, sale);
  ASSERT_EQ(sold.status, SaleResult::Sold);
  ASSERT_EQ(sold.sold.size(), 10);

  SheetLists sheets;
  ASSERT_EQ(readSheets(path, sheets), GameStatus::Ok);
  ASSERT_EQ(sheets.available.size(), 200);
  const QStringList sheet = sheetCards(sheets, {"007"});
  // Only the holder's name is given, and std::nullopt passes no card texts.
  ASSERT_TRUE(distributeSheets(path, sheet, {"Dupont", {}, {}, {}, {}, {}, {}}, std::nullopt).ok());

  ASSERT_TRUE(releaseCards(path, {"00002", "00005", sheet[3]}).ok());

  QStringList expected = sold.sold + sheet;
  for (const QString& card : QStringList{"00002", "00005", sheet[3]})
    expected.removeOne(card);
  // 10 sold plus 6 from sheet 007, less the 3 released, leaves 13.
  ASSERT_EQ(expected.size(), 13);
  draw::EchangeData preparation(services, services);
  QString error;
  ASSERT_TRUE(preparation.load("Soirée.dat", &error)) << error.toStdString();
  EXPECT_EQ(preparation.inPlay(), expected);
  QStringList inPlay;
  ChargtLB(path, games::CardState::InPlay, inPlay);
  EXPECT_EQ(inPlay, expected);
}
