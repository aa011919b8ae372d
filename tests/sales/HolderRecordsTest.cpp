// The holder's fields as a card and a player store them: these bytes are what organisers'
// files hold, so they never change with the code that writes them.
#include "games/TCarte.h"
#include "sales/GameCards.h"
#include "sales/TJoueur.h"

#include <gtest/gtest.h>

namespace {

// A holder whose every field overflows its room, with a character of Windows-1252 beyond ASCII.
const sales::Holder kLongHolder{.Nom = "Lefebvre-Dumontier",
                                .Prenom = "Marie-Hélène-Anne",
                                .Adres1 = "12 avenue de la République Française et Alentours",
                                .Adres2 = "Bâtiment C, escalier 4, porte 12 au fond du couloir",
                                .CP = "690010",
                                .Ville = "Villefranche-sur-Saône en Beaujolais",
                                .Tel = "04 74 00 00 00 00"};

// The record of `size` bytes that holds, at each offset, a text of that capacity cut from the holder's field.
QByteArray expectedBytes(int size, std::initializer_list<std::pair<int, int>> offsetsAndCapacities) {
  QByteArray bytes(size, '\0');
  const QString fields[] = {kLongHolder.Nom, kLongHolder.Prenom, kLongHolder.Adres1, kLongHolder.Adres2,
                            kLongHolder.CP,  kLongHolder.Ville,  kLongHolder.Tel};
  std::size_t field = 0;
  for (const auto& [offset, capacity] : offsetsAndCapacities) {
    const QByteArray text = fields[field++].left(capacity).toLatin1(); // Windows-1252 agrees on these
    bytes[offset] = char(text.size());
    bytes.replace(offset + 1, text.size(), text);
  }
  return bytes;
}

} // namespace

TEST(HolderRecordsTest, ACardKeepsItsHolderInTheSameBytes) {
  platform::Record card(games::tcarte::layout());
  sales::setHolder(card, kLongHolder);
  EXPECT_EQ(card.bytes(),
            expectedBytes(573, {{282, 15}, {298, 15}, {314, 35}, {350, 35}, {386, 5}, {392, 30}, {423, 14}}));
  const sales::Holder read = sales::holderOf(card);
  EXPECT_EQ(read.Nom, "Lefebvre-Dumont");
  EXPECT_EQ(read.Prenom, "Marie-Hélène-An");
  EXPECT_EQ(read.CP, "69001");
  EXPECT_EQ(read.Tel, "04 74 00 00 00");
  EXPECT_EQ(read.Ville, kLongHolder.Ville.left(30));
}

TEST(HolderRecordsTest, APlayerKeepsItsHolderInTheSameBytes) {
  const platform::Record player = sales::tjoueur::make(7, kLongHolder, true);
  QByteArray expected =
      expectedBytes(428, {{4, 15}, {20, 15}, {36, 35}, {72, 35}, {108, 5}, {114, 30}, {145, 14}});
  expected[0] = 7;   // the number, little-endian
  expected[426] = 1; // hidden
  EXPECT_EQ(player.bytes(), expected);
  const sales::Holder read = sales::tjoueur::holder(player);
  EXPECT_EQ(read.Adres1, kLongHolder.Adres1.left(35));
  EXPECT_EQ(read.Adres2, kLongHolder.Adres2.left(35));
  EXPECT_EQ(read.Tel, "04 74 00 00 00");
}
