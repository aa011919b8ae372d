/*
 * Checks the game-file helpers against hand-built inputs. gamePath turns a game name into a .dat
 * path under the games folder, and parseLgnCarte and formatLgnCarte convert between a card line
 * and its number and cells. isHeaderLine tells a header line from a card line, and readHeader
 * classifies the first record of a file. Each header case writes its own file into a TempFolder
 * before readHeader reads it back.
 */
#include "games/GameFile.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "shell/Services.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using games::gamefile::GameHeader;

TEST(GameFileTest, GamePathCleansTheNameUnderTheGamesFolder) {
  const ShellServices services(QStringLiteral("Frc"), QStringLiteral("ZWK"), QStringLiteral("/data"));
  // The slash in the name becomes a hyphen and ".dat" is appended under the data root's games
  // folder. In the second case "../x" turns into "..-x.dat", a file name in that same folder
  // rather than a path one level up.
  EXPECT_EQ(games::gamefile::gamePath(services, QStringLiteral("Loto 12/05")),
            QStringLiteral("/data/CorvantaPlus2B/Cartes/Loto 12-05.dat"));
  EXPECT_EQ(games::gamefile::gamePath(services, QStringLiteral("../x")),
            QStringLiteral("/data/CorvantaPlus2B/Cartes/..-x.dat"));
}

TEST(GameFileTest, CardLinesParseAndFormatBothKinds) {
  // The line is a five-digit card number followed by 27 two-digit cells, 86 characters in all,
  // with 00 for each blank. The cells are kept in line order, so cells[0] is 01 and cells[26] is
  // 90.
  const QString loto = QStringLiteral("00042,01,00,09,00,15,19,20,00,00,00,31,00,45,00,41,50,00,59,"
                                      "00,61,00,70,00,79,80,00,90");
  const auto card = games::gamefile::parseLgnCarte(loto);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->number, 42);
  EXPECT_EQ(card->type(), games::gamefile::GameType::Loto);
  ASSERT_EQ(card->cells.size(), 27u);
  EXPECT_EQ(card->cells[0], 1);
  EXPECT_EQ(card->cells[1], 0);
  EXPECT_EQ(card->cells[26], 90);
  EXPECT_EQ(games::gamefile::formatLgnCarte(card->number, card->cells), loto);

  // A bingo line has 25 cells. Index 12 is written ZZ and parses to kFree. This line, numbered
  // 00000, counts as a header line, while the loto line numbered 00042 does not.
  QString bingo = QStringLiteral("00000");
  for (int i = 0; i < 25; ++i)
    bingo += i == 12 ? QStringLiteral(",ZZ") : QStringLiteral(",00");
  const auto empty = games::gamefile::parseLgnCarte(bingo);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->type(), games::gamefile::GameType::Bingo);
  EXPECT_EQ(empty->cells[12], games::gamefile::kFree);
  EXPECT_EQ(games::gamefile::formatLgnCarte(0, empty->cells), bingo);
  EXPECT_TRUE(games::gamefile::isHeaderLine(bingo));
  EXPECT_FALSE(games::gamefile::isHeaderLine(loto));

  // Each entry must make parseLgnCarte return nothing. left(83) keeps 5 + 26 × 3 characters, so
  // one cell short. Position 5 is the comma after the number, and positions 6 and 7 are the first
  // cell.
  const QString broken[] = {
      QString(),
      loto.left(83),                                     // 26 cells
      loto + QStringLiteral(",11"),                      // 28 cells
      QString(loto).replace(5, 1, u';'),                 // separator
      QString(loto).replace(6, 2, QStringLiteral("VV")), // drawn cell, never stored
      QString(loto).replace(0, 1, u'x'),                 // number
  };
  for (const QString& line : broken)
    EXPECT_FALSE(games::gamefile::parseLgnCarte(line)) << line.toStdString();
}

// The header look-ups answer every file they are given: a short, foreign or damaged
// file gets a status, never a crash or a made-up value.
TEST(GameFileTest, HeaderLookupsReportDamagedFiles) {
  TempFolder folder;
  // Builds a header record in the card layout. The DispC, Tel, Ville and InfMB texts are what
  // readHeader must return as type, kind, capacity and barcodeId in the Ok case.
  const auto record = [](const char* num, const char* line) {
    platform::Record header(games::tcarte::layout());
    header.setText(games::tcarte::Num, QString::fromLatin1(num));
    header.setText(games::tcarte::LgnCarte, QString::fromLatin1(line));
    header.setText(games::tcarte::DispC, u"US");
    header.setText(games::tcarte::Tel, u"M");
    header.setText(games::tcarte::Ville, u"10000");
    header.setText(games::tcarte::InfMB, u"0012345          ");
    return header.bytes();
  };
  // The short case stops one byte before the end of the record. The good case adds a zero-filled
  // 573-byte record and trailing bytes, which do not change the verdict. A first record numbered
  // 1, or with a number that is not numeric, is not a header.
  const struct {
    const char* name;
    QByteArray content; // not written when null
    GameHeader::Status status;
  } cases[] = {
      {"missing", QByteArray(), GameHeader::Missing},
      {"empty", QByteArray(""), GameHeader::TooShort},
      {"short", record("0", "00000").left(572), GameHeader::TooShort},
      {"foreign", QByteArray(2000, 'x'), GameHeader::NotAHeader},
      {"card first", record("1", "00001,01"), GameHeader::NotAHeader},
      {"number not numeric", record("zero", "00000,01"), GameHeader::NotAHeader},
      {"good", record("0", "00000,01") + QByteArray(573, '\0') + "tail", GameHeader::Ok},
  };
  for (const auto& c : cases) {
    // The path is built even when nothing is written, so the missing case reads a file that does
    // not exist.
    const QString path = folder.file(QString::fromLatin1(c.name) + ".dat");
    if (!c.content.isNull()) folder.write(QString::fromLatin1(c.name) + ".dat", c.content);
    const GameHeader header = games::gamefile::readHeader(path);
    EXPECT_EQ(header.status, c.status) << c.name;
    if (c.status == GameHeader::Ok) {
      EXPECT_EQ(header.type, QStringLiteral("US"));
      EXPECT_EQ(header.gameType(), games::gamefile::GameType::Bingo);
      EXPECT_EQ(header.kind, QStringLiteral("M"));
      EXPECT_EQ(header.capacity, QStringLiteral("10000"));
      EXPECT_EQ(header.barcodeId, QStringLiteral("0012345          "));
    } else {
      // On every status but Ok all four texts stay empty, and with an empty type gameType answers
      // Loto.
      EXPECT_TRUE(header.type.isEmpty() && header.kind.isEmpty() && header.capacity.isEmpty() &&
                  header.barcodeId.isEmpty())
          << c.name;
      EXPECT_EQ(header.gameType(), games::gamefile::GameType::Loto) << c.name;
    }
  }
}
