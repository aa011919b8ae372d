/*
 * Pins the TCarte record layout to the game-file format: the name, offset and capacity of each of
 * its 28 fields in a 573-byte record. It then writes a blank record and a card whose fields are
 * all full, and checks both the bytes on disk and the text read back.
 */
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// The game-file record as every earlier file lays it out.
TEST(TCarteTest, LayoutMatchesTheGameFileFieldByField) {
  // Each offset is the previous offset plus its capacity plus one length byte: Pos at 0 with 5
  // puts Num at 6, and RefPerso at 567 with 5 ends at 573.
  const struct {
    const char* name;
    int offset, capacity;
  } expected[] = {
      {"Pos", 0, 5},        {"Num", 6, 5},        {"LgnCarte", 12, 86},  {"EtatCarte", 99, 2},
      {"Coupon", 102, 1},   {"InfA", 104, 70},    {"InfB", 175, 70},     {"InfMA", 246, 17},
      {"InfMB", 264, 17},   {"Nom", 282, 15},     {"Prenom", 298, 15},   {"Adres1", 314, 35},
      {"Adres2", 350, 35},  {"CP", 386, 5},       {"Ville", 392, 30},    {"Tel", 423, 14},
      {"Edit", 438, 20},    {"DispA", 459, 5},    {"DispB", 465, 5},     {"DispC", 471, 5},
      {"TelPort", 477, 14}, {"AdrMail", 492, 45}, {"FichImgA", 538, 12}, {"SzeImgW", 551, 4},
      {"SzeImgH", 556, 4},  {"AffImgYN", 561, 1}, {"XCopieDoc", 563, 3}, {"RefPerso", 567, 5},
  };
  const platform::RecordLayout& layout = games::tcarte::layout();
  ASSERT_EQ(layout.size(), 573);
  ASSERT_EQ(layout.fieldCount(), 28);

  // A distinct marker in every field, at its full capacity, lands at its offset.
  platform::Record card(layout);
  for (int i = 0; i < 28; ++i) {
    EXPECT_EQ(layout.field(i).name, QLatin1String(expected[i].name));
    EXPECT_EQ(layout.field(i).offset, expected[i].offset) << expected[i].name;
    EXPECT_EQ(layout.field(i).capacity, expected[i].capacity) << expected[i].name;
    // A different letter in each field, filled to capacity, makes any shifted or cut-off field
    // show in the byte checks.
    card.setText(i, QString(expected[i].capacity, QChar('A' + i)));
  }
  TempFolder folder;
  platform::RecordFile file(folder.file("game.dat"), layout);
  ASSERT_TRUE(file.create({platform::Record(layout), card}));
  const QByteArray bytes = TempFolder::read(file.path());
  ASSERT_EQ(bytes.size(), 2 * 573);
  const auto back = file.read(1);
  ASSERT_TRUE(back);
  for (int i = 0; i < 28; ++i) {
    // The card is record 1, so its bytes begin at 573; at each offset a length byte equal to the
    // capacity comes first, then the text.
    const int at = 573 + expected[i].offset;
    EXPECT_EQ(static_cast<unsigned char>(bytes[at]), expected[i].capacity) << expected[i].name;
    EXPECT_EQ(bytes[at + 1], char('A' + i)) << expected[i].name;
    EXPECT_EQ(back->text(i), QString(expected[i].capacity, QChar('A' + i))) << expected[i].name;
  }
  EXPECT_EQ(back->text(games::tcarte::LgnCarte).size(), 86);
}
