/*
 * Tests the building of automatic games and the check of new game names. Each auto game is created
 * with a default LcgRandom and a fixed date, then read back through RecordFile with the card
 * layout. It is checked field by field: header, card records and, for loto, sheet records, with no
 * two cards alike. A file-size cap makes the write fail partway, to show that no partial or
 * temporary file stays and that an older file of the same name is kept. Name checks go through
 * ShellServices over a temp folder.
 */
#include "games/CreaTirExt.h"
#include "FileSizeLimit.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "shell/Services.h"
#include "support/TempFolder.h"

#include <QDir>

#include <cerrno>

#include <gtest/gtest.h>

using games::creatirext::NameCheck;
using games::gamefile::GameType;

namespace {

// Fixed text the creation stores in Edit of the header and card records.
const QString kDate = QStringLiteral("05/03/2025");

std::vector<platform::Record> createAndRead(const QString& path, GameType type, bool english) {
  LcgRandom random;
  platform::FileFailure failure;
  // On failure the cause text is printed. A read failure gives an empty vector, so the size
  // assertions fail instead of indexing nothing.
  EXPECT_TRUE(games::creatirext::createAutoGame(path, type, english, kDate, random, &failure))
      << failure.detail.toStdString();
  return platform::RecordFile(path, games::tcarte::layout())
      .readAll()
      .value_or(std::vector<platform::Record>{});
}

// Every field of `record` as text, those not named in `expected` being empty.
void expectFields(const platform::Record& record, const std::map<games::tcarte::Field, QString>& expected,
                  int index) {
  // Every field of the layout is visited, so a field that is set but not listed shows as an error.
  for (int field = 0; field < games::tcarte::layout().fieldCount(); ++field) {
    const auto it = expected.find(static_cast<games::tcarte::Field>(field));
    EXPECT_EQ(record.text(field), it == expected.end() ? QString() : it->second)
        << "record " << index << " field " << games::tcarte::layout().field(field).name.toStdString();
  }
}

// Every card of the file, header and sheets included, has numbers no other card has.
void expectDistinctCards(const std::vector<platform::Record>& records) {
  games::cardgen::CardKeys keys;
  for (const platform::Record& record : records) {
    const auto card = games::gamefile::parseLgnCarte(record.text(games::tcarte::LgnCarte));
    ASSERT_TRUE(card);
    // A repeated set of cells makes the second of insert's result false and prints that card's
    // number.
    EXPECT_TRUE(keys.insert(NumberSet::of(card->cells)).second) << card->number;
  }
}

} // namespace

TEST(CreaTirExtTest, LotoGameHoldsHeaderCardsAndSheetsUnderBothLanguages) {
  TempFolder folder;
  for (const bool english : {false, true}) {
    const QString path = folder.file(english ? "english.dat" : "french.dat");
    const auto records = createAndRead(path, GameType::Loto, english);
    ASSERT_EQ(records.size(), 11201u);
    // 11201 records of 573 bytes give 6,418,173.
    EXPECT_EQ(QFileInfo(path).size(), 6418173);

    const QString header = records[0].text(games::tcarte::LgnCarte);
    EXPECT_TRUE(header.startsWith(u"00000,"));
    // Five digits then 27 cells of three characters: 5 + 81 = 86.
    EXPECT_EQ(header.size(), 86);
    expectFields(records[0],
                 {{games::tcarte::Num, "0"},
                  {games::tcarte::LgnCarte, header},
                  {games::tcarte::EtatCarte, "D"},
                  {games::tcarte::Coupon, "S"},
                  {games::tcarte::Ville, english ? "10000" : "11200"},
                  {games::tcarte::Tel, "A"},
                  {games::tcarte::Edit, kDate},
                  {games::tcarte::DispA, "AR"}},
                 0);
    // Records 1 and 10000 are the first and last card slots.
    for (const int r : {1, 10000}) {
      const QString line = records[static_cast<std::size_t>(r)].text(games::tcarte::LgnCarte);
      EXPECT_TRUE(line.startsWith(QStringLiteral("%1,").arg(r, 5, 10, QLatin1Char('0'))))
          << line.toStdString();
      expectFields(records[static_cast<std::size_t>(r)],
                   {{games::tcarte::Num, QString::number(r)},
                    {games::tcarte::LgnCarte, line},
                    {games::tcarte::EtatCarte, "D"},
                    {games::tcarte::Coupon, "S"},
                    {games::tcarte::Edit, kDate},
                    {games::tcarte::DispA, "AR"}},
                   r);
    }
    // Sheet records start at 10001, six per sheet, so 10006 ends sheet 001 and 10007 starts 002.
    // They carry DispC but neither Edit nor DispA.
    for (const auto& [r, sheet] : {std::pair{10001, "001"}, {10006, "001"}, {10007, "002"}, {11200, "200"}}) {
      const QString line = records[static_cast<std::size_t>(r)].text(games::tcarte::LgnCarte);
      EXPECT_TRUE(line.startsWith(QStringLiteral("%1,").arg(r))) << line.toStdString();
      expectFields(records[static_cast<std::size_t>(r)],
                   {{games::tcarte::Num, QString::number(r)},
                    {games::tcarte::LgnCarte, line},
                    {games::tcarte::EtatCarte, "D"},
                    {games::tcarte::Coupon, "S"},
                    {games::tcarte::DispC, sheet}},
                   r);
    }
    expectDistinctCards(records);
  }
}

TEST(CreaTirExtTest, BingoGameHoldsHeaderAndTenThousandCards) {
  TempFolder folder;
  const auto records = createAndRead(folder.file("bingo.dat"), GameType::Bingo, false);
  ASSERT_EQ(records.size(), 10001u);
  EXPECT_EQ(QFileInfo(folder.file("bingo.dat")).size(), 10001 * 573);
  const QString header = records[0].text(games::tcarte::LgnCarte);
  // Five digits then 25 cells of three characters: 5 + 75 = 80.
  EXPECT_EQ(header.size(), 80);
  expectFields(records[0],
               {{games::tcarte::Num, "0"},
                {games::tcarte::LgnCarte, header},
                {games::tcarte::EtatCarte, "D"},
                {games::tcarte::Coupon, "S"},
                {games::tcarte::Ville, "10000"},
                {games::tcarte::Tel, "A"},
                {games::tcarte::Edit, kDate},
                {games::tcarte::DispA, "AR"},
                {games::tcarte::DispC, "US"}},
               0);
  const QString last = records[10000].text(games::tcarte::LgnCarte);
  EXPECT_TRUE(last.startsWith(u"10000,"));
  expectFields(records[10000],
               {{games::tcarte::Num, "10000"},
                {games::tcarte::LgnCarte, last},
                {games::tcarte::EtatCarte, "D"},
                {games::tcarte::Coupon, "S"},
                {games::tcarte::Edit, kDate},
                {games::tcarte::DispA, "AR"}},
               10000);
  expectDistinctCards(records);

  const games::gamefile::GameHeader read = games::gamefile::readHeader(folder.file("bingo.dat"));
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(read.gameType(), GameType::Bingo);
  EXPECT_EQ(read.kind, QStringLiteral("A"));
}

// A disk that fills up in the middle of the cards: the creation says so and leaves
// neither the game nor a temporary file behind; an older file of that name is kept.
TEST(CreaTirExtTest, WriteFailureLeavesNoPartialGame) {
  TempFolder folder;
  LcgRandom random;
  platform::FileFailure failure;
  {
    // With a cap about 5000 records in, the loto write fails with EFBIG, and no file, hidden or
    // not, remains.
    FileSizeLimit limit(573 * 5000 + 100);
    EXPECT_FALSE(games::creatirext::createAutoGame(folder.file("full.dat"), GameType::Loto, false, kDate,
                                                   random, &failure));
  }
  EXPECT_EQ(failure.systemError, EFBIG);
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

  folder.write("kept.dat", "old game");
  {
    // An older kept.dat survives a failed bingo write, untouched and alone.
    FileSizeLimit limit(573 * 100);
    EXPECT_FALSE(
        games::creatirext::createAutoGame(folder.file("kept.dat"), GameType::Bingo, false, kDate, random));
  }
  EXPECT_EQ(TempFolder::read(folder.file("kept.dat")), QByteArray("old game"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.dat"});
}

TEST(CreaTirExtTest, NewGameNamesAreCheckedInOrder) {
  TempFolder folder;
  const ShellServices services(QStringLiteral("Frc"), QStringLiteral("ZWK"), folder.path());
  const auto check = [&](const char* typed) {
    return games::creatirext::checkNewGameName(services, QString::fromUtf8(typed));
  };

  // Blank and dot-only names are refused before the folder is looked at. With no games folder yet,
  // a fit name gives NoGamesFolder.
  EXPECT_EQ(check("   ").check, NameCheck::EmptyName);
  EXPECT_EQ(check("..").check, NameCheck::UnfitName); // before anything is looked at
  EXPECT_EQ(check("Loto").check, NameCheck::NoGamesFolder);

  ASSERT_TRUE(QDir().mkpath(services.gamesFolder()));
  // STR_CHEM_CART_SL without its first character, used as a path inside the temp folder, puts
  // these files in the games folder.
  folder.write(services.STR_CHEM_CART_SL.mid(1) + "Loto de mai.dat", "x");
  folder.write(services.STR_CHEM_CART_SL.mid(1) + "12-05.dat", "x");
  const struct {
    const char* typed;
    NameCheck expected;
  } cases[] = {
      {"Loto de mai", NameCheck::NameUsed},
      {"  LOTO DE MAI ", NameCheck::NameUsed}, // one game per name whatever the case
      {"12/05", NameCheck::NameUsed},          // the cleaned name is what counts
      {"12:06", NameCheck::Ok},
      {"Loto de juin", NameCheck::Ok},
      {"Loto\nde juin", NameCheck::UnfitName},
      {"Loto\tde juin", NameCheck::UnfitName},
      {"Loto\x7f", NameCheck::UnfitName},
      {".", NameCheck::UnfitName},
      {" ... ", NameCheck::UnfitName},
      {"...Loto", NameCheck::Ok},
      {"Dossier", NameCheck::CannotWrite}, // a folder "Dossier.dat" is in the way
  };
  ASSERT_TRUE(QDir().mkpath(services.gamesFolder() + "Dossier.dat"));
  for (const auto& c : cases)
    EXPECT_EQ(check(c.typed).check, c.expected) << c.typed;
  const games::creatirext::NewGameName tooLong =
      games::creatirext::checkNewGameName(services, QString(249, u'n'));
  EXPECT_EQ(tooLong.check, NameCheck::CannotWrite);
  EXPECT_EQ(tooLong.failure.systemError, ENAMETOOLONG);

  // The returned name is trimmed and keeps its slash, while in the path the slash becomes '-'.
  const games::creatirext::NewGameName ok = check("  Loto de juin/2 ");
  EXPECT_EQ(ok.name, QStringLiteral("Loto de juin/2"));
  EXPECT_EQ(ok.path, services.gamesFolder() + "Loto de juin-2.dat");
}
