/*
 * Checks that each card state maps to one letter both when read and when stored, and that any
 * other bytes read as Unknown. A record whose state is unknown must come through blocking and a
 * neighbour's write byte for byte.
 */
#include "games/CardState.h"
#include "ManualFixtures.h"
#include "games/ManualGame.h"
#include "games/TCarte.h"

#include <gtest/gtest.h>

using games::CardState;

TEST(CardStateTest, EachStateReadsAndStoresItsOwnLetter) {
  const struct {
    const char* letter;
    CardState state;
  } letters[] = {{"Z", CardState::FreeSlot},
                 {"D", CardState::Available},
                 {"E", CardState::OutOfPlay},
                 {"J", CardState::InPlay},
                 {"B", CardState::Blocked}};
  for (const auto& l : letters) {
    EXPECT_EQ(games::cardState(QByteArrayView(l.letter)), l.state) << l.letter;
    platform::Record card(games::tcarte::layout());
    // The field is filled with two letters first, so the single letter read back proves that
    // setCardState replaces the whole field.
    card.setTextBytes(games::tcarte::EtatCarte, "JJ");
    games::setCardState(card, l.state);
    EXPECT_EQ(card.textBytes(games::tcarte::EtatCarte), QByteArrayView(l.letter)) << l.letter;
    EXPECT_EQ(games::cardState(card), l.state) << l.letter;
  }
  // Matching is exact on all bytes, so lower case, doubled letters, a trailing space and an
  // embedded NUL all read as Unknown.
  const QByteArray others[] = {"", "X", "j", "JJ", "J ", QByteArray("Z\0", 2)};
  for (const QByteArray& other : others)
    EXPECT_EQ(games::cardState(other), CardState::Unknown) << other.toHex().toStdString();
}

// A card whose state is none of the program's letters is never changed into one: blocking
// it changes nothing, and writing its neighbour leaves its record byte for byte.
TEST(CardStateTest, ACardInAnUnknownStateKeepsItsBytesThroughAWrite) {
  ManualGamesFolder games;
  const QString path = games.writeEmpty("Inconnu", games::gamefile::GameType::Loto);
  games::manual::GameImage image = games::manual::GameImage::read(path);
  enterCard(image, 57, 57, lotoCells(), "X");
  games.write("Inconnu", image.bytes());
  const QByteArray before = TempFolder::read(path);

  // Blocking answers Written under both rules, yet the file must stay identical and the state
  // Unknown.
  for (const auto rules : {games::manual::BlockRules::Loto, games::manual::BlockRules::Bingo}) {
    const games::manual::BlockResult block = games::manual::toggleBlock(path, 57, rules, true);
    EXPECT_EQ(block.result, games::manual::WriteResult::Written);
    EXPECT_EQ(block.state, CardState::Unknown);
    EXPECT_EQ(TempFolder::read(path), before);
  }

  games::manual::CardEntry card;
  card.number = 58;
  card.cells = lotoCells(1);
  games::manual::GameImage after;
  // The write of card 58 hands back the image it wrote, so card 57's record can be compared
  // directly.
  ASSERT_EQ(games::manual::writeSlot(path, card, true, &after), games::manual::WriteResult::Written);
  EXPECT_EQ(after.record(57).bytes(), image.record(57).bytes());
  EXPECT_EQ(after.state(57), CardState::Unknown);
  EXPECT_EQ(games::manual::listLines(after, 3).size(), 1); // only card 58 is listed
}
