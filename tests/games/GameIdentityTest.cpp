/*
 * Checks the barcode identifier kept in a game file's header. CreationEnregistrementCodeBarre
 * draws and stores it on first request and returns the stored one afterwards, CreaEnrgCodeBarre
 * draws it from a given random source, and RechercheCodeBarre reads it back. RechercheTypeTir
 * reads the header's type. The fixture builds the games folder in SetUp, before create writes
 * automatic games into it, and records notices so the tests can check that none was raised.
 */
#include "games/GameIdentity.h"
#include "games/CreaTirExt.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "shell/Services.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include "ScriptedRandom.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class GameIdentityTest : public ::testing::Test {
protected:
  RecordingNotices notices;
  TempFolder appData;
  // Declared after appData so the temporary folder exists before its path is handed to the
  // services, since members are built in declaration order.
  ShellServices services{"Eng", "ZWK", appData.path()};

  // createAutoGame writes into the games folder, which must exist first.
  void SetUp() override { ASSERT_TRUE(QDir().mkpath(services.gamesFolder())); }
  QString create(const QString& name, games::gamefile::GameType type) {
    const QString path = services.gamesFolder() + name;
    EXPECT_TRUE(games::creatirext::createAutoGame(path, type, true, "12/12/2026", systemRandom()));
    return path;
  }
};

} // namespace

TEST_F(GameIdentityTest, FirstRequestDrawsAndStoresTheIdentifierOnce) {
  const QString path = create("Loto.dat", games::gamefile::GameType::Loto);
  EXPECT_EQ(RechercheCodeBarre(services, "Loto.dat"), QString());
  const QString id = CreationEnregistrementCodeBarre(services, "Loto.dat");
  // Seventeen characters, seven digits followed by ten spaces.
  ASSERT_EQ(id.size(), 17);
  EXPECT_TRUE(QRegularExpression("^[0-9]{7} {10}$").match(id).hasMatch()) << id.toStdString();
  const QByteArray stored = TempFolder::read(path);
  EXPECT_EQ(CreationEnregistrementCodeBarre(services, "Loto.dat"), id);
  // The second call finds the stored identifier and returns it without writing.
  EXPECT_EQ(TempFolder::read(path), stored); // nothing written the second time
  // The file keeps its 11201 records of 573 bytes, 6,418,173 bytes, so the identifier goes into
  // the existing header and adds no record.
  EXPECT_EQ(stored.size(), 11201 * 573);
}

TEST_F(GameIdentityTest, IdentifierIsSevenDigitsWithLeadingZeros) {
  create("Loto.dat", games::gamefile::GameType::Loto);
  // between(1, 9989999) adds the scripted 41 to the low bound, giving 42. That is padded on the
  // left to 0000042 and followed by ten spaces.
  ScriptedRandom random({41}); // between(1, 9989999) draws 1 + 41
  CreaEnrgCodeBarre(services, "Loto.dat", random);
  EXPECT_EQ(RechercheCodeBarre(services, "Loto.dat"), QStringLiteral("0000042          "));
  // Two draws from the system's entropy in a row do not repeat.
  EXPECT_NE(RandomIdCarte(identityRandom()), RandomIdCarte(identityRandom()));
}

TEST_F(GameIdentityTest, GameTypeAndFilesThatAreNotGames) {
  create("Bingo.dat", games::gamefile::GameType::Bingo);
  create("Loto.dat", games::gamefile::GameType::Loto);
  EXPECT_EQ(RechercheTypeTir(services, "Bingo.dat"), QStringLiteral("US"));
  // Only the bingo header carries the US type; the loto game answers an empty string.
  EXPECT_EQ(RechercheTypeTir(services, "Loto.dat"), QString());

  platform::Record notHeader(games::tcarte::layout());
  notHeader.setText(games::tcarte::Num, u"1");
  notHeader.setText(games::tcarte::LgnCarte, u"00001,01");
  ASSERT_TRUE(
      platform::RecordFile(services.gamesFolder() + "Card.dat", games::tcarte::layout()).create({notHeader}));
  appData.write("CorvantaPlus2B/Cartes/Short.dat", "00000");
  appData.write("CorvantaPlus2B/Cartes/Text.dat", QByteArray(700, 'x'));
  // Each file that is not a game, including one that does not exist, gets empty answers from both
  // look-ups and keeps its bytes. The missing one is not created, and no notice is raised.
  for (const char* name : {"Card.dat", "Short.dat", "Text.dat", "Missing.dat"}) {
    const QByteArray before = TempFolder::read(services.gamesFolder() + name);
    EXPECT_EQ(CreationEnregistrementCodeBarre(services, name), QString()) << name;
    EXPECT_EQ(RechercheTypeTir(services, name), QString()) << name;
    EXPECT_EQ(TempFolder::read(services.gamesFolder() + name), before) << name;
  }
  EXPECT_FALSE(QFile::exists(services.gamesFolder() + "Missing.dat"));
  EXPECT_TRUE(notices.seen().isEmpty());
}
