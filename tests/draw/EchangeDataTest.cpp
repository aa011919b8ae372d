/*
 * Tests `EchangeData`, which loads a game file's cards into in-play and out-of-play lists by their
 * state letter. It moves cards between the lists either in memory only or by rewriting the
 * records, and hands over the in-play cards' lines for a draw. The fixture writes a header and one
 * card per state letter to "Loto.dat". Card records are numbered from 1, with the header at index
 * 0. The tests also cover the helpers that map settings to a move mode, a game position and a
 * stage name, and the pattern lists read from `tmasque` files.
 */
#include "draw/EchangeData.h"
#include "Cards90.h"
#include "draw/TMasque.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "shell/Services.h"
#include "support/InjectedWriteFailure.h"
#include "support/TempFolder.h"
#include "texts/Common.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <random>

using draw::EchangeData;
using draw::MoveMode;
using Status = draw::EchangeData::MoveStatus;

namespace {

// A games folder with one small game: cards 1 to 6 in the given states.
struct EchangeDataGame {
  // One card is written per letter. With "JEDJEB", cards 1 and 4 ("J") are in play, 2 and 5 ("E")
  // are out, and 3 and 6 appear in neither list. With `type` "US", `bingo()` reports true.
  explicit EchangeDataGame(const QString& states = "JEDJEB", const QString& type = {}) {
    QDir().mkpath(services.gamesFolder());
    std::vector<platform::Record> records;
    platform::Record header(games::tcarte::layout());
    header.setText(games::tcarte::Num, u"0");
    header.setText(games::tcarte::LgnCarte, u"00000,00");
    header.setText(games::tcarte::DispC, type);
    // `barcodeId` returns this field without its trailing spaces.
    header.setText(games::tcarte::InfMB, u"1234567          ");
    records.push_back(header);
    // A fixed seed makes the random card lines the same on every run.
    std::mt19937 random(9);
    for (int i = 1; i <= states.size(); ++i) {
      platform::Record card(games::tcarte::layout());
      card.setText(games::tcarte::LgnCarte, cards90::randomLine(i, random));
      card.setText(games::tcarte::EtatCarte, states.mid(i - 1, 1));
      card.setText(games::tcarte::Nom, u"Martin");
      card.setText(games::tcarte::Ville, u"Lyon");
      card.setText(games::tcarte::InfA, u"Soirée");
      records.push_back(card);
    }
    file().create(records);
  }
  // Each call builds a new `RecordFile`. `record` dereferences the read without a check, so the
  // index must exist.
  platform::RecordFile file() const { return {services.gamesFolder() + "Loto.dat", games::tcarte::layout()}; }
  platform::Record record(int index) const { return *file().read(index); }

  TempFolder folder;
  ShellServices services{"Eng", "ZWK", folder.path()};
};

} // namespace

TEST(EchangeDataTest, LoadsTheCardsInAndOutOfPlayAndHandsOverTheirLines) {
  EchangeDataGame game("JEDJEB", "US");
  EchangeData data(game.services, game.services);
  QString error;
  ASSERT_TRUE(data.load("Loto.dat", &error)) << error.toStdString();
  EXPECT_EQ(data.inPlay(), (QStringList{"00001", "00004"}));
  EXPECT_EQ(data.outOfPlay(), (QStringList{"00002", "00005"}));
  EXPECT_TRUE(data.bingo());
  EXPECT_EQ(data.barcodeId(), "1234567");

  // A record that no longer holds its card is not handed over.
  platform::Record moved = game.record(4);
  // Replacing the first five characters makes record 4 hold card 00009. `handOver` reads the file
  // again, so of the in-play cards 1 and 4, only card 1's line comes back.
  moved.setText(games::tcarte::LgnCarte,
                QStringLiteral("00009") + moved.text(games::tcarte::LgnCarte).mid(5));
  game.file().write(4, moved);
  const auto lines = data.handOver(&error);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, QStringList{game.record(1).text(games::tcarte::LgnCarte)});
}

TEST(EchangeDataTest, MissingOrForeignGameFilesAreRefusedWithAMessage) {
  EchangeDataGame game;
  EchangeData data(game.services, game.services);
  QString error;
  EXPECT_FALSE(data.load("Absent.dat", &error));
  EXPECT_EQ(error, "Please create a game before do this.");

  const QString foreign = game.services.gamesFolder() + "Foreign.dat";
  QFile f(foreign);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // A file of bytes that is not a valid game is refused as corrupted.
  f.write(QByteArray(573 * 2, 'x'));
  f.close();
  EXPECT_FALSE(data.load("Foreign.dat", &error));
  EXPECT_TRUE(error.startsWith("Corrupted data file"));
  EXPECT_TRUE(data.inPlay().isEmpty());
  // After a failed load, the lists are empty, so the asked-for card is unknown and counts as no
  // selection.
  EXPECT_EQ(data.moveIn({"00002"}, MoveMode::Temporary, &error), Status::NoSelection);
}

TEST(EchangeDataTest, TemporaryMovesLeaveTheFileAlone) {
  EchangeDataGame game;
  const QByteArray before = TempFolder::read(game.file().path());
  EchangeData data(game.services, game.services);
  data.load("Loto.dat", nullptr);
  QString error;
  EXPECT_EQ(data.moveOut({"00004"}, MoveMode::Temporary, &error), Status::Moved);
  // Card 3 is in state "D" and is in neither list, so only 00005 joins. The lists stay sorted: in
  // play 00001 and 00005, out 00002 and 00004.
  EXPECT_EQ(data.moveIn({"00005", "00003"}, MoveMode::Temporary, &error), Status::Moved); // 3 is "D"
  EXPECT_EQ(data.inPlay(), (QStringList{"00001", "00005"}));
  EXPECT_EQ(data.outOfPlay(), (QStringList{"00002", "00004"}));
  EXPECT_EQ(TempFolder::read(game.file().path()), before);
  EXPECT_EQ(data.moveOut({}, MoveMode::Temporary, &error), Status::NoSelection);
  EXPECT_EQ(error,
            "No card selection.\nPlease, select one or more cards. You must make a selection from the list.");
  // `NoMove` mode reports itself and leaves the lists as they were.
  EXPECT_EQ(data.moveOut({"00001"}, MoveMode::NoMove, &error), Status::NoMove);
  EXPECT_EQ(data.inPlay(), (QStringList{"00001", "00005"}));

  data.load("Loto.dat", nullptr); // choosing the game again forgets the moves
  EXPECT_EQ(data.inPlay(), (QStringList{"00001", "00004"}));
}

TEST(EchangeDataTest, PermanentMovesRewriteStateAndClearTheHolder) {
  EchangeDataGame game;
  EchangeData data(game.services, game.services);
  data.load("Loto.dat", nullptr);
  QString error;
  // Cards 1 and 4 are rewritten to "E", and toggling card 2 rewrites it to "J". Each moved card
  // loses its name and town but keeps its other fields. Card 6 is untouched.
  ASSERT_EQ(data.moveOut({"00001", "00004"}, MoveMode::Permanent, &error), Status::Moved);
  ASSERT_EQ(data.toggle("00002", MoveMode::Permanent, &error), Status::Moved);
  EXPECT_EQ(data.inPlay(), QStringList{"00002"});
  for (int i : {1, 4, 2}) {
    const platform::Record r = game.record(i);
    EXPECT_EQ(r.text(games::tcarte::EtatCarte), i == 2 ? "J" : "E");
    EXPECT_EQ(r.text(games::tcarte::Nom), "");
    EXPECT_EQ(r.text(games::tcarte::Ville), "");
    EXPECT_EQ(r.text(games::tcarte::InfA), "Soirée"); // the rest of the record stays
  }
  EXPECT_EQ(game.record(6).text(games::tcarte::Nom), "Martin");
  // A new instance that loads the file sees the same lists, which shows the moves were written.
  EchangeData again(game.services, game.services);
  again.load("Loto.dat", nullptr);
  EXPECT_EQ(again.inPlay(), QStringList{"00002"});

  EXPECT_EQ(data.moveOut({"00002"}, MoveMode::Temporary, &error), Status::Moved);
  // After a temporary move leaves no card in play, `handOver` fails with the message below.
  EXPECT_FALSE(data.handOver(&error));
  EXPECT_EQ(error,
            "Cards must be included in a game to start a party.\nTo Play, after creating new game, you "
            "must distribute or include cards into this game .");
}

TEST(EchangeDataTest, AFailedPermanentMoveChangesNothingAndTellsItsCause) {
  EchangeDataGame game;
  EchangeData data(game.services, game.services);
  ASSERT_TRUE(data.load("Loto.dat", nullptr));
  const QByteArray before = TempFolder::read(game.file().path());
  QString error;
  {
    // The injected failure lasts only for this block, so the checks that follow run with normal
    // writes.
    const InjectedWriteFailure refused(EACCES);
    EXPECT_EQ(data.moveOut({"00001"}, MoveMode::Permanent, &error), Status::Failed);
  }
  // The message is the common text plus a cause derived from the error, EACCES here. Neither the
  // file nor the lists change.
  EXPECT_EQ(error, game.services.text(texts::GameFileNotWrittenNoCardChanged) +
                       "\nCause: writing in this folder is not allowed.");
  EXPECT_EQ(TempFolder::read(game.file().path()), before);
  EXPECT_EQ(data.inPlay(), (QStringList{"00001", "00004"}));
}

TEST(EchangeDataTest, SettingsChooseTheModeTheGameAndTheStageName) {
  // "P" maps to permanent, "T" and "" to temporary, and any other value to no move.
  EXPECT_EQ(draw::moveModeFromSetting("P"), MoveMode::Permanent);
  EXPECT_EQ(draw::moveModeFromSetting("T"), MoveMode::Temporary);
  EXPECT_EQ(draw::moveModeFromSetting(""), MoveMode::Temporary);
  EXPECT_EQ(draw::moveModeFromSetting("X"), MoveMode::NoMove);
  // An index inside the game count is kept; 3 of 3 and -1 both fall back to 0.
  EXPECT_EQ(EchangeData::gamePosition(2, 3), 2);
  EXPECT_EQ(EchangeData::gamePosition(3, 3), 0);
  EXPECT_EQ(EchangeData::gamePosition(-1, 3), 0);
  EXPECT_EQ(draw::stageName("FULL CARD"), "FULL CARD");
  // The two placeholder stage captions become empty names, and any other caption stays as it is.
  EXPECT_EQ(draw::stageName("< non précisé >"), "");
  EXPECT_EQ(draw::stageName("< indéterminé >"), "");

  EchangeDataGame game;
  game.folder.write("CorvantaPlus2B/Cartes/alpha.dat", {});
  game.folder.write("CorvantaPlus2B/Cartes/Beta.dat", {});
  game.folder.write("CorvantaPlus2B/Cartes/notes.txt", {});
  // Only ".dat" files are listed, sorted without regard to case. That is why "alpha" comes before
  // "Beta" and "Loto".
  EXPECT_EQ(EchangeData(game.services, game.services).gameNames(),
            (QStringList{"alpha.dat", "Beta.dat", "Loto.dat"}));
}

TEST(EchangeDataTest, PatternListsOfferVisiblePatternsByName) {
  TempFolder folder;
  const QString path = folder.file("LstPtrn.dat");
  std::vector<platform::Record> records;
  const auto add = [&](const char* name, const char* squares, bool hidden) {
    platform::Record r(draw::tmasque::layout());
    // Each pattern's ID is its position: "Croix" 0, "Ancien" 1, "angles" 2.
    r.setInteger(draw::tmasque::ID, static_cast<int>(records.size()));
    r.setText(draw::tmasque::Nom, QString::fromUtf8(name));
    r.setText(draw::tmasque::Pattern, QString::fromLatin1(squares));
    QByteArray bytes = r.bytes();
    // The Hide flag is set by writing its byte at the field's offset in the record bytes.
    bytes[draw::tmasque::layout().field(draw::tmasque::Hide).offset] = hidden ? 1 : 0;
    records.emplace_back(draw::tmasque::layout(), bytes);
  };
  add("Croix", "B,W", false);
  add("Ancien", "W,W", true);
  add("angles", "B,B", false);
  // The layout size is checked before the records are written with it.
  ASSERT_EQ(draw::tmasque::layout().size(), 248);
  ASSERT_TRUE(platform::RecordFile(path, draw::tmasque::layout()).create(records));

  const auto choices = draw::tmasque::choices(path);
  ASSERT_TRUE(choices);
  QStringList names;
  for (const auto& c : *choices)
    names.append(c.name);
  // "(Vide)" comes first. The hidden "Ancien" is left out, and the visible names are sorted
  // without regard to case, so "angles" comes before "Croix".
  EXPECT_EQ(names, (QStringList{"(Vide)", "angles", "Croix"}));
  EXPECT_EQ(choices->at(1).id, 2);
  // Names and squares are looked up by ID. An unknown ID such as 7 gives an empty name, and a
  // missing file gives no list at all.
  EXPECT_EQ(draw::tmasque::patternName(path, 2), "angles");
  EXPECT_EQ(draw::tmasque::patternSquares(path, 0), "B,W");
  EXPECT_EQ(draw::tmasque::patternName(path, 7), "");
  EXPECT_FALSE(draw::tmasque::choices(folder.file("absent.dat")));
}
