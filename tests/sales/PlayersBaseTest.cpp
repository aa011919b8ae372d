/*
 * Checks the 428-byte player record of tjoueur and the players-base file functions built on it.
 * The layout test pins each field's offset and room and the bytes make() produces. A second test
 * ties the shared holder-field table to both record layouts. The playersbase tests then append,
 * hide, list and rewrite players in a temporary folder. They also check that a file whose size is
 * no multiple of 428, a missing file or a failed write is refused, with the file left byte for
 * byte as it was.
 */
#include "sales/PlayersBase.h"
#include "games/TCarte.h"
#include "sales/TJoueur.h"
#include "support/InjectedWriteFailure.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>

using namespace sales;
using playersbase::Status;

namespace {

const Holder kMartin{.Nom = "Martin",
                     .Prenom = "Léa",
                     .Adres1 = "3 rue des Lilas",
                     .Adres2 = "Bât. B",
                     .CP = "69003",
                     .Ville = "Lyon",
                     .Tel = "0472000000"};
const Holder kDupont{.Nom = "Dupont", .Prenom = "Marc", .Ville = "Nantes"};

} // namespace

// Offsets and capacities as other programs' address files are converted into them.
TEST(TJoueurTest, FieldsSitAtTheirOffsetsInA428ByteRecord) {
  const platform::RecordLayout& layout = tjoueur::layout();
  EXPECT_EQ(layout.size(), 428);
  // A capacity of 0 checks only the offset, as for the integer ID.
  const struct {
    const char* name;
    int offset, capacity;
  } expected[] = {{"ID", 0, 0},          {"Nom", 4, 15},        {"Prenom", 20, 15},     {"Adres1", 36, 35},
                  {"Adres2", 72, 35},    {"CP", 108, 5},        {"Ville", 114, 30},     {"Tel", 145, 14},
                  {"Reserve1", 160, 45}, {"Reserve4", 242, 70}, {"Reserve10", 415, 10}, {"Hidden", 426, 1}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.name);
    const int field = layout.indexOf(QString::fromLatin1(e.name));
    ASSERT_GE(field, 0);
    EXPECT_EQ(layout.field(field).offset, e.offset);
    if (e.capacity) {
      EXPECT_EQ(layout.field(field).capacity, e.capacity);
    }
  }
  // The enumerators tjoueur::Reserve1 and tjoueur::Hidden index the fields of those names.
  EXPECT_EQ(layout.field(tjoueur::Reserve1).name, "Reserve1");
  EXPECT_EQ(layout.field(tjoueur::Hidden).name, "Hidden");

  const platform::Record record = tjoueur::make(7, kMartin, true);
  const QByteArray& bytes = record.bytes();
  // Texts are stored as a length byte followed by the characters, so "Martin" takes 7 bytes from
  // offset 4.
  EXPECT_EQ(bytes.mid(0, 4), QByteArray("\x07\0\0\0", 4));
  EXPECT_EQ(bytes.mid(4, 7), QByteArray("\x06Martin"));
  EXPECT_EQ(bytes.mid(20, 4), QByteArray("\x03L\xE9"
                                         "a")); // Windows-1252
  EXPECT_EQ(bytes.at(426), 1);
  // Offsets 160 to 425 hold the reserved fields; 160 + 266 = 426, where the hidden flag sits.
  EXPECT_EQ(bytes.mid(160, 266), QByteArray(266, '\0')); // reserved texts empty
  EXPECT_EQ(tjoueur::holder(record), kMartin);
  EXPECT_TRUE(tjoueur::hidden(record));
  // Without the third argument a player is not hidden.
  EXPECT_FALSE(tjoueur::hidden(tjoueur::make(7, kMartin)));
}

// Each record that holds a holder keeps each of its fields where the table says, with its room.
TEST(TJoueurTest, EveryHolderFieldHasItsRoomInTheCardAndThePlayersBase) {
  std::set<int> cardFields, baseFields;
  for (std::size_t row = 0; row < games::holderFields.size(); ++row) {
    const games::HolderField& field = games::holderFields[row];
    SCOPED_TRACE(field.playersBase);
    // Inserting into a set returns false on a duplicate, so a field used by two rows fails here.
    EXPECT_TRUE(cardFields.insert(field.card).second) << "a card field two rows share";
    EXPECT_TRUE(baseFields.insert(tjoueur::holderField(row)).second) << "a players-base field two rows share";
    EXPECT_EQ(tjoueur::layout().field(tjoueur::holderField(row)).name, QLatin1String(field.playersBase));
    EXPECT_EQ(tjoueur::layout().field(tjoueur::holderField(row)).capacity, field.capacity);
    EXPECT_EQ(games::tcarte::layout().field(field.card).capacity, field.capacity);
  }
}

TEST(TJoueurTest, TextsAreCutToTheirCapacity) {
  Holder longer = kMartin;
  longer.Nom = "Montgolfier-Delacroix";
  longer.CP = "690030";
  const Holder stored = tjoueur::holder(tjoueur::make(0, longer));
  // The 21 characters are cut to the 15 of Nom, and the 6-digit postcode to the 5 of CP.
  EXPECT_EQ(stored.Nom, "Montgolfier-Del");
  EXPECT_EQ(stored.CP, "69003");
}

TEST(PlayersBaseTest, AppendsDeletesAndListsByIdWithoutMovingAnyPlayer) {
  TempFolder folder;
  const QString path = folder.file("Club.dat");
  ASSERT_TRUE(playersbase::CreateTable(path).ok());
  EXPECT_EQ(TempFolder::read(path).size(), 0);
  EXPECT_EQ(playersbase::CreateTable(path).status, Status::WriteFailed); // never over a base

  for (const Holder& h : {kMartin, kDupont, kMartin})
    ASSERT_TRUE(playersbase::WriteToTable(path, h).ok());
  // Hiding player 1 empties its holder, as records[1] shows below, yet keeps its slot, so the next
  // append gets ID 3.
  ASSERT_TRUE(playersbase::UpdateTable(path, true, 1).ok());
  ASSERT_TRUE(playersbase::WriteToTable(path, kDupont).ok());

  std::vector<platform::Record> records;
  ASSERT_TRUE(playersbase::readRecords(path, records).ok());
  ASSERT_EQ(records.size(), 4u);
  for (int n = 0; n < 4; ++n)
    EXPECT_EQ(records[n].integer(tjoueur::ID), n);
  EXPECT_TRUE(tjoueur::hidden(records[1]));
  EXPECT_EQ(tjoueur::holder(records[1]), Holder{});

  // readRecords returned every slot; readPlayers returns only those not hidden, which keep their
  // IDs 0, 2 and 3.
  std::vector<playersbase::Player> players;
  ASSERT_TRUE(playersbase::readPlayers(path, players).ok());
  ASSERT_EQ(players.size(), 3u);
  EXPECT_EQ(players[0].ID, 0);
  EXPECT_EQ(players[1].ID, 2);
  EXPECT_EQ(players[2].ID, 3);
  EXPECT_EQ(players[2].holder, kDupont);

  EXPECT_EQ(playersbase::UpdateTable(path, true, 4).status, Status::NotABase); // no such player
}

TEST(PlayersBaseTest, WholeBaseRoundTrips) {
  TempFolder folder;
  const QString path = folder.file("Saison.dat");
  ASSERT_TRUE(playersbase::writeBase(path, {{0, kMartin}, {0, kDupont}}).ok());
  // Two records of 428 bytes each, with no header.
  EXPECT_EQ(TempFolder::read(path).size(), 2 * 428);
  std::vector<playersbase::Player> players;
  ASSERT_TRUE(playersbase::readPlayers(path, players).ok());
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[1].ID, 1); // numbered by position, whatever was passed
  EXPECT_EQ(players[0].holder, kMartin);
  EXPECT_EQ(players[1].holder, kDupont);
}

// A file that is not a whole number of records is no players base: nothing reads a
// shifted player out of it, and nothing appends to it.
TEST(PlayersBaseTest, FilesThatAreNotBasesAreRefusedAndLeftAsTheyWere) {
  TempFolder folder;
  // 592 bytes: one record and 164 bytes left over.
  const QString odd = folder.write("Odd.dat", QByteArray(428 + 164, 'x'));
  const QByteArray before = TempFolder::read(odd);
  std::vector<playersbase::Player> players;
  EXPECT_EQ(playersbase::readPlayers(odd, players).status, Status::NotABase);
  EXPECT_TRUE(players.empty());
  EXPECT_EQ(playersbase::WriteToTable(odd, kMartin).status, Status::NotABase);
  EXPECT_EQ(playersbase::UpdateTable(odd, true, 0).status, Status::NotABase);
  EXPECT_EQ(TempFolder::read(odd), before);

  EXPECT_EQ(playersbase::readPlayers(folder.file("Absent.dat"), players).status, Status::Missing);
  // Appending to an absent file reports Missing rather than creating it.
  EXPECT_EQ(playersbase::WriteToTable(folder.file("Absent.dat"), kMartin).status, Status::Missing);
}

TEST(PlayersBaseTest, AFailedAppendLeavesTheBaseWhole) {
  TempFolder folder;
  const QString path = folder.file("Club.dat");
  ASSERT_TRUE(playersbase::writeBase(path, {{0, kMartin}}).ok());
  const QByteArray before = TempFolder::read(path);
  {
    // The failure lasts for this block only, so the read after it sees the real file.
    InjectedWriteFailure full(ENOSPC);
    const playersbase::Result result = playersbase::WriteToTable(path, kDupont);
    EXPECT_EQ(result.status, Status::WriteFailed);
    EXPECT_EQ(result.failure.systemError, ENOSPC);
  }
  EXPECT_EQ(TempFolder::read(path), before);
}
