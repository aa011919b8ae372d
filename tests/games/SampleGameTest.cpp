/*
 * Checks the bundled demonstration game: installing it writes a whole loto game file, whose header
 * and card records are read back through the TCarte layout and the game-file parsers, with each
 * card's state, coupon and texts set by its number. A second test checks that installing over an
 * existing file returns false and leaves its bytes as they were, and that build gives equal output
 * for equal arguments.
 */
#include "games/SampleGame.h"
#include "games/GameFile.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(SampleGameTest, CarriedGameIsAWholeLotoGameWithItsStatesAndTexts) {
  TempFolder folder;
  const QString path = folder.file("Lotto Game Demonstration.dat");
  ASSERT_TRUE(games::samplegame::install(path));
  const auto records = platform::RecordFile(path, games::tcarte::layout()).readAll();
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), std::size_t(games::gamefile::kLotoRecords));

  const games::gamefile::GameHeader header = games::gamefile::readHeader(path);
  ASSERT_TRUE(header.ok());
  EXPECT_EQ(header.kind, QStringLiteral("A"));
  EXPECT_EQ(header.capacity, QStringLiteral("10000"));
  EXPECT_EQ(header.type, QString());
  EXPECT_EQ(header.barcodeId.size(), 17);
  // The barcode field is 17 characters wide and padded, and 7 of them are significant.
  EXPECT_EQ(header.barcodeId.trimmed().size(), 7);

  // Index 0 is left out, and each later record below kLotoRecords must parse with its own index as
  // its number.
  for (int n = 1; n < games::gamefile::kLotoRecords; ++n) {
    const platform::Record& card = (*records)[n];
    const auto line = games::gamefile::parseLgnCarte(card.text(games::tcarte::LgnCarte));
    ASSERT_TRUE(line) << n;
    ASSERT_EQ(line->number, n);
    ASSERT_EQ(line->cells.size(), std::size_t(games::gamefile::kLotoCells));
    // Card 400 is J; card 450 is E, with coupon N and a 70-character InfA; card 501 is D, with
    // coupon S and an empty InfA.
    const QString state = n <= 400 ? "J" : n <= 500 ? "E" : "D";
    ASSERT_EQ(card.text(games::tcarte::EtatCarte), state) << n;
    ASSERT_EQ(card.text(games::tcarte::Coupon), n <= 500 ? "N" : "S") << n;
    ASSERT_EQ(card.text(games::tcarte::InfA).isEmpty(), n > 500) << n;
    ASSERT_EQ(card.text(games::tcarte::InfA).size(), n <= 500 ? 70 : 0);
    ASSERT_TRUE(card.text(games::tcarte::Nom).isEmpty()) << n;
  }
  EXPECT_EQ((*records)[10001].text(games::tcarte::DispC), QStringLiteral("001"));
  EXPECT_EQ((*records)[11200].text(games::tcarte::DispC), QStringLiteral("200"));
}

TEST(SampleGameTest, NeverInstalledOverAnExistingGameAndTheSameAtEveryBuild) {
  TempFolder folder;
  const QString path = folder.write("Demo.dat", "a game the organiser played");
  EXPECT_FALSE(games::samplegame::install(path));
  EXPECT_EQ(TempFolder::read(path), QByteArray("a game the organiser played"));
  EXPECT_EQ(games::samplegame::build(true), games::samplegame::build(true));
  EXPECT_NE(games::samplegame::build(true), games::samplegame::build(false)); // texts in the build's language
}
