// The manual game engine: creation, status, next number, number check and the update
// of files of the earlier layout.
#include "FileSizeLimit.h"
#include "ManualFixtures.h"
#include "games/CardGenerators.h"
#include "support/RecordingNotices.h"
#include "support/RecordingProgress.h"
#include "texts/Common.h"
#include "texts/CreaTirExt.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <set>

using games::creatirext::FileStatus;
using games::creatirext::NumberCheck;
using games::gamefile::GameType;

namespace {

// Reads the whole file at path into an image of records, which the tests read with record() and
// change with put() or enterCard().
games::manual::GameImage imageOf(const QString& path) { return games::manual::GameImage::read(path); }

// A file of the earlier layout: a manual header, then `cards` cards one after another.
QByteArray earlierLayout(int cards) {
  games::manual::GameImage image;
  platform::Record header(games::tcarte::layout());
  header.setTextBytes(games::tcarte::Num, "0");
  // The header line is five digits then 27 cells of ",00", the loto card shape that CreaTirExtTest
  // measures at 86 characters (5 + 27 × 3).
  header.setTextBytes(games::tcarte::LgnCarte, "00000" + QByteArray(",00").repeated(27));
  header.setTextBytes(games::tcarte::EtatCarte, "Z");
  header.setTextBytes(games::tcarte::Tel, "M");
  // Created files carry "AR" here, and UpdateOfAnEarlierFile checks that the update turns this
  // header's "XY" into "AR".
  header.setTextBytes(games::tcarte::DispA, "XY");
  image.put(0, header);
  // Card n goes in record n with number n, so the image holds cards + 1 records and no sheet
  // records: earlierLayout(57) is 58 records.
  for (int n = 1; n <= cards; ++n)
    enterCard(image, n, n, lotoCells(n % 7));
  return image.bytes();
}

} // namespace

// One pass per kind. The tuple gives the name suffix, the type and the record count: loto is 11201
// = header + 10000 card slots + 200 sheets of six (1200), and bingo is 10001 = header + 10000 card
// slots.
TEST(CreaTirExtManTest, CreatesBothKindsOfEmptyManualGame) {
  ManualGamesFolder games;
  RecordingNotices notices;
  for (const auto& [kind, type, records] :
       {std::tuple{"Lt", GameType::Loto, 11201}, {"Bn", GameType::Bingo, 10001}}) {
    SCOPED_TRACE(kind);
    // The typed name has spaces around it and ends in ".DAT", yet the file found is trimmed and
    // ends in a lower-case ".dat".
    const QString name = QStringLiteral(" Soirée %1.DAT ").arg(kind);
    ASSERT_TRUE(games::creatirext::CreationFichierJeuMan(*games.services, *games.services, *games.services,
                                                         kind, name, true));
    const games::manual::GameImage image = imageOf(games.path(name));
    ASSERT_EQ(image.count(), records);
    EXPECT_TRUE(QFile::exists(games.services->gamesFolder() + "Soirée " + kind + ".dat"));

    const platform::Record header = image.record(0);
    EXPECT_EQ(header.text(games::tcarte::Tel), "M");
    EXPECT_EQ(header.text(games::tcarte::EtatCarte), "Z");
    // Ville holds the slot count: 11200 for loto (10000 cards + 1200 sheet records) and 10000 for
    // bingo.
    EXPECT_EQ(header.text(games::tcarte::Ville), type == GameType::Loto ? "11200" : "10000");
    EXPECT_EQ(header.text(games::tcarte::DispC), type == GameType::Bingo ? "US" : "");
    // Record 57 stands for any free slot, and its line already carries its own number padded to
    // five digits.
    const platform::Record slot = image.record(57);
    EXPECT_EQ(slot.text(games::tcarte::Num), "57");
    // A loto line has 27 cells, while a bingo line has 25 cells whose thirteenth is "ZZ" and the
    // rest "00".
    EXPECT_EQ(slot.text(games::tcarte::LgnCarte),
              type == GameType::Loto
                  ? "00057" + QString(",00").repeated(27)
                  : "00057" + QString(",00").repeated(12) + ",ZZ" + QString(",00").repeated(12));
    EXPECT_EQ(slot.text(games::tcarte::EtatCarte), "Z");
    EXPECT_EQ(slot.text(games::tcarte::Coupon), "S");
    EXPECT_EQ(slot.text(games::tcarte::DispA), "AR");
    // Only the length of Edit is checked: ten characters, the length of the date text auto games
    // store there.
    EXPECT_EQ(slot.text(games::tcarte::Edit).size(), 10);
    // A fresh file reads as new, and its first free number is 1.
    EXPECT_EQ(games::creatirext::EtatFichierJeuMan(image), FileStatus::Nouv);
    EXPECT_EQ(games::creatirext::ProchainNumCarteMan(image).number, 1);
  }
  // The loto file's sheets are real sheets of six, free slots numbered by their record.
  const games::manual::GameImage loto = imageOf(games.path("Soirée Lt"));
  // Steps of 199 check only sheet 1 and sheet 200, the first and the last.
  for (int sheet = 1; sheet <= games::gamefile::kSheets; sheet += 199) {
    std::multiset<int> numbers;
    // Sheet s fills records 10000 + 6(s − 1) + 1 to 10000 + 6s, so sheet 1 is 10001–10006 and
    // sheet 200 is 11195–11200.
    for (int r = 10000 + 6 * (sheet - 1) + 1; r <= 10000 + 6 * sheet; ++r) {
      const platform::Record record = loto.record(r);
      EXPECT_EQ(record.text(games::tcarte::DispC), QString::number(sheet).rightJustified(3, '0'));
      EXPECT_EQ(record.text(games::tcarte::EtatCarte), "Z");
      const auto card = games::gamefile::parseLgnCarte(record.text(games::tcarte::LgnCarte));
      ASSERT_TRUE(card);
      // Sheet slots, like free card slots, carry their record index as card number.
      EXPECT_EQ(card->number, r);
      for (int cell : card->cells)
        if (cell) numbers.insert(cell);
    }
    // The six cards of a sheet hold 90 filled cells with no number twice, since the set built from
    // the multiset keeps all 90.
    EXPECT_EQ(numbers.size(), 90u);
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 90u);
  }
  // Every slot after the header counts as empty, the 1200 sheet records with the 10000 free cards:
  // 11200.
  EXPECT_EQ(games::creatirext::ComptageCartesVides(loto), 11200);

  // Both kinds close with the same box, pointing to the hub's "Complete"; only the loto
  // game enters the recent games.
  ASSERT_EQ(notices.seen().size(), 2);
  for (const RecordingNotices::Notice& box : notices.seen()) {
    EXPECT_EQ(box.title, "Création terminée");
    EXPECT_TRUE(box.text.endsWith("cliquer sur 'Compléter'")) << box.text.toStdString();
  }
  // The list rebuild runs once per creation, and the recent-games call-back runs for the loto file
  // only.
  EXPECT_EQ(games.created, QStringList{games.path("Soirée Lt")});
  EXPECT_EQ(games.listsRebuilt, 2);
}

TEST(CreaTirExtManTest, TheClosingBoxSpeaksTheInterfaceLanguage) {
  // The closing box follows the interface language, here English.
  ManualGamesFolder games("Eng");
  RecordingNotices notices;
  // The hub may ask for no box after a loto game; a bingo game always has it.
  ASSERT_TRUE(games::creatirext::CreationFichierJeuMan(*games.services, *games.services, *games.services,
                                                       "Lt", "Quiet", false));
  // With the box flag false, the loto creation shows nothing, yet the bingo one still does.
  EXPECT_TRUE(notices.seen().isEmpty());
  ASSERT_TRUE(games::creatirext::CreationFichierJeuMan(*games.services, *games.services, *games.services,
                                                       "Bn", "Bingo night", false));
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].title, "Creation complete");
  EXPECT_TRUE(notices.seen()[0].text.endsWith("click 'Complete'.")) << notices.seen()[0].text.toStdString();
}

TEST(CreaTirExtManTest, CreationRefusesAndReportsWithoutTouchingAnyFile) {
  ManualGamesFolder games;
  RecordingNotices notices;
  // A file whose name differs from "PRIS" only in letter case goes in the games folder, so that
  // name counts as taken.
  const QString existing = games.folder.write("existing.bin", "keep");
  QFile::copy(existing, games.services->gamesFolder() + "Pris.dat");
  struct Case {
    QString name;
    QString text;
  };
  // Each case gives a typed name and the first line of the box it must raise: blank, the taken
  // name in capitals, only dots, and a name holding a newline.
  for (const Case& c : {Case{"   ", games.services->text(texts::EnterGameName)},
                        Case{"PRIS", games.services->text(texts::GameNameAlreadyUsed)},
                        Case{"..", games.services->text(texts::FileNameOnlyDots)},
                        Case{"Soir\n2", games.services->text(texts::FileNameHasControlCharacter)}}) {
    notices.clear();
    EXPECT_FALSE(games::creatirext::CreationFichierJeuMan(*games.services, *games.services, *games.services,
                                                          "Lt", c.name, true));
    ASSERT_EQ(notices.seen().size(), 1);
    // Only the first line is compared, because the boxes may add more lines after it.
    EXPECT_EQ(notices.seen()[0].text.section('\n', 0, 0), c.text);
  }
  // None of the refusals touches the existing file or leaves any other entry, hidden ones
  // included.
  EXPECT_EQ(TempFolder::read(games.services->gamesFolder() + "Pris.dat"), "keep");
  EXPECT_EQ(
      QDir(games.services->gamesFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
      QStringList{"Pris.dat"});
  // An unknown kind is refused as well.
  EXPECT_FALSE(games::creatirext::CreationFichierJeuMan(*games.services, *games.services, *games.services,
                                                        "Xx", "Autre", true));

  // A write failure: the error box, and no partial file.
  notices.clear();
  {
    // A cap of 1,000,000 bytes, below the 10001 × 573 = 5,730,573 bytes of a bingo file, makes the
    // write fail partway; the cap ends with the block.
    FileSizeLimit limit(1'000'000);
    EXPECT_FALSE(games::creatirext::CreationFichierJeuMan(*games.services, *games.services, *games.services,
                                                          "Bn", "Plein", false));
  }
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].title, games.services->text(texts::ErrorTitle));
  // The box names the failure, then the read-write problem, then the cause, here in French.
  EXPECT_EQ(notices.seen()[0].text, games.services->text(texts::FileCreationFailed) + '\n' +
                                        games.services->text(texts::FileReadWriteProblem) +
                                        QStringLiteral("\nCause : le disque est plein."));
  // The failed creation leaves no file under that name.
  EXPECT_FALSE(QFile::exists(games.path("Plein")));
}

// What the disk will refuse is told before the game is built, with the box of a failed
// creation and its cause.
TEST(CreaTirExtManTest, CreationRefusesBeforeBuildingWhatTheDiskWouldRefuse) {
  ManualGamesFolder games("Eng");
  // A folder stands where the file for "Dossier" would go.
  ASSERT_TRUE(QDir().mkpath(games.services->gamesFolder() + "Dossier.dat"));
  const struct {
    QString name;
    const char* cause;
  } cases[] = {
      {QString(250, u'n'), "Cause: the name is too long for the disk."},
      {QStringLiteral("Dossier"), "Cause: a folder of that name is in the way."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cause);
    RecordingNotices notices;
    RecordingProgress progress;
    EXPECT_FALSE(games::creatirext::CreationFichierJeuMan(*games.services, *games.services, *games.services,
                                                          "Lt", c.name, true));
    // No progress was begun, so the refusal comes before any card is built.
    EXPECT_EQ(progress.begun, 0);
    ASSERT_EQ(notices.seen().size(), 1);
    EXPECT_EQ(notices.seen()[0].title, games.services->text(texts::ErrorTitle));
    EXPECT_EQ(notices.seen()[0].text, games.services->text(texts::FileCreationFailed) + '\n' +
                                          games.services->text(texts::FileReadWriteProblem) + '\n' + c.cause);
  }
  // Nothing was created beside the folder.
  EXPECT_EQ(QDir(games.services->gamesFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{"Dossier.dat"});
}

TEST(CreaTirExtManTest, StatusOfManualFiles) {
  ManualGamesFolder games;
  const QString bingo = games.writeEmpty("bingo", GameType::Bingo);
  games::manual::GameImage filled = imageOf(bingo);
  // 9990 bingo cards leave 10 of the 10000 slots free, which still reads as new; one more card
  // leaves 9, and the status turns to MajN.
  for (int n = 1; n <= 9990; ++n)
    enterCard(filled, n, n, bingoCells(n % 11));
  const QByteArray tenFree = filled.bytes();
  enterCard(filled, 9991, 9991, bingoCells());

  const QByteArray empty = imageOf(games.writeEmpty("loto", GameType::Loto)).bytes();
  games::manual::GameImage lotoFull(empty);
  // With all 10000 card slots filled, a loto file still reads as new, because its 1200 sheet
  // records count as free.
  for (int n = 1; n <= 10000; ++n)
    enterCard(lotoFull, n, n, lotoCells(n % 7));

  struct Case {
    const char* what;
    QByteArray bytes;
    FileStatus status;
  };
  // A copy cut inside the cards still reads as new. Cut at 300 bytes, inside the header record, or
  // made of three records of 'x', it is an error.
  const Case cases[] = {
      {"new loto", empty, FileStatus::Nouv},
      {"loto with every card slot filled: its sheets are free", lotoFull.bytes(), FileStatus::Nouv},
      {"bingo with 10 free slots", tenFree, FileStatus::Nouv},
      {"bingo with 9 free slots", filled.bytes(), FileStatus::MajN},
      {"earlier layout", earlierLayout(57), FileStatus::MajP},
      {"truncated inside the cards", empty.left(573 * 5000 + 100), FileStatus::Nouv},
      {"truncated inside the header", empty.left(300), FileStatus::Err},
      {"foreign file", QByteArray(573 * 3, 'x'), FileStatus::Err},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    games.folder.write("case.dat", c.bytes);
    EXPECT_EQ(
        games::creatirext::EtatFichierJeuMan(games::manual::GameImage::read(games.folder.file("case.dat"))),
        c.status);
  }
  // For a missing file the status is Err, the empty count is −1 and the numbered count is 0.
  EXPECT_EQ(games::creatirext::EtatFichierJeuMan(*games.services, "absent"), FileStatus::Err);
  EXPECT_EQ(games::creatirext::ComptageCartesVides(*games.services, "absent"), -1);
  EXPECT_EQ(games::creatirext::ComptageCartesNum(*games.services, "absent"), 0);
  // All 57 cards of an earlier-layout file count as numbered.
  EXPECT_EQ(games::creatirext::ComptageCartesNum(games::manual::GameImage(earlierLayout(57))), 57);
}

TEST(CreaTirExtManTest, NextCardNumber) {
  ManualGamesFolder games;
  const games::manual::GameImage fresh = imageOf(games.writeEmpty("loto", GameType::Loto));
  // Each call copies the fresh image and enters the given numbers, each in the record of its own
  // number.
  auto with = [&](std::initializer_list<int> numbers) {
    games::manual::GameImage image = fresh;
    for (int n : numbers)
      enterCard(image, n, n, lotoCells());
    return image;
  };
  // 12,500 records, cards appended up to 12,499 (beyond the old table of 12,000).
  games::manual::GameImage big(earlierLayout(12499));
  games::manual::GameImage last = fresh;
  // The largest card number, put in record 5, leaves no five-digit number for the next card.
  enterCard(last, 5, games::manual::kMaxCardNumber, lotoCells());
  games::manual::GameImage unnumbered = fresh;
  enterCard(unnumbered, 12, 12, lotoCells());
  platform::Record bad = unnumbered.record(12);
  // Record 12 gets a line whose number part is not five decimal digits; the answer is then 0, with
  // that record named.
  bad.setTextBytes(games::tcarte::LgnCarte, "0x012," + lotoCells());
  unnumbered.put(12, bad);

  struct Case {
    const char* what;
    const games::manual::GameImage& image;
    int number;
    int badRecord;
  };
  // The next number is one past the highest in use, not the first gap: cards 3 and 10000 give
  // 10001, with 1 and 2 unused.
  const games::manual::GameImage after57 = with({57}), after10000 = with({3, 10000});
  const Case cases[] = {
      {"new", fresh, 1, -1},
      {"after 57", after57, 58, -1},
      {"after 10000", after10000, 10001, -1},
      {"12,500 records", big, 12500, -1},
      {"no five-digit number left", last, 0, -1},
      {"a card without a number", unnumbered, 0, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const games::creatirext::NextNumber next = games::creatirext::ProchainNumCarteMan(c.image);
    EXPECT_EQ(next.number, c.number);
    EXPECT_EQ(next.badRecord, c.badRecord);
  }
}

TEST(CreaTirExtManTest, TypedNumberCheck) {
  // Each case runs in French and in English, and only the used and free phrases change with the
  // language.
  for (const char* langue : {"Frc", "Eng"}) {
    ManualGamesFolder games(langue);
    const bool english = games.services->english();
    games::manual::GameImage image = imageOf(games.writeEmpty("loto", GameType::Loto));
    enterCard(image, 57, 57, lotoCells());
    games::manual::GameImage earlier(earlierLayout(3));
    // Record 2 now holds card 40. Typed 2 therefore finds no card 2 there and reads as free, while
    // 3 is the number in record 3.
    enterCard(earlier, 2, 40, lotoCells()); // record 2 holds another card's number

    struct Case {
      const games::manual::GameImage& image;
      QString typed;
      NumberCheck::Answer answer;
      int number;
      QString phrase;
    };
    const QString used =
        english ? " is used - the card is editable." : " est utilisé - la carte est modifiable.";
    const QString free = english ? " is available." : " est disponible.";
    // Blanks are trimmed and leading zeros accepted, while six digits, a sign or a letter make it
    // not a number; 4 is past the end of earlierLayout(3), whose records are 0–3.
    const Case cases[] = {
        {image, "  ", NumberCheck::Empty, 0, " > Saisir un numéro de carte."},
        {image, "57", NumberCheck::Used, 57, used},
        {image, " 00057 ", NumberCheck::Used, 57, used},
        {image, "58", NumberCheck::Free, 58, free},
        {image, "10001", NumberCheck::Free, 10001, free}, // a sheet record: its own number
        {earlier, "2", NumberCheck::Free, 2, free},
        {earlier, "3", NumberCheck::Used, 3, used},
        {image, "12a", NumberCheck::NotANumber, 0, ""},
        {image, "-3", NumberCheck::NotANumber, 0, ""},
        {image, "123456", NumberCheck::NotANumber, 0, ""},
        {earlier, "4", NumberCheck::BeyondFile, 4, games.services->text(texts::NumberBeyondFileEndSuffix)},
        {games::manual::GameImage::read("/nonexistent"), "4", NumberCheck::NoFile, 4, ""},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(langue + (" " + c.typed).toStdString());
      const NumberCheck check = games::creatirext::EtatNumCarteMan(*games.services, c.image, c.typed);
      EXPECT_EQ(check.answer, c.answer);
      EXPECT_EQ(check.number, c.number);
      EXPECT_EQ(check.phrase, c.phrase);
    }
  }
}

TEST(CreaTirExtManTest, UpdateOfAnEarlierFile) {
  ManualGamesFolder games;
  RecordingNotices notices;
  const QByteArray old = earlierLayout(57);
  const QString path = games.write("Vieux", old);
  // The update keeps the old file under the "ANCIEN_" name and writes a new 11201-record file in
  // its place.
  ASSERT_TRUE(games::creatirext::MiseAJourAncienFichier(*games.services, *games.services, *games.services,
                                                        "Vieux.dat"));

  const QString ancien = games.path("ANCIEN_Vieux");
  // The kept copy is the old file byte for byte.
  EXPECT_EQ(TempFolder::read(ancien), old);
  const games::manual::GameImage updated = imageOf(path);
  ASSERT_EQ(updated.count(), 11201);
  EXPECT_EQ(updated.record(0).text(games::tcarte::DispA), "AR");
  EXPECT_EQ(updated.record(0).text(games::tcarte::Tel), "M");
  // Cards 1–57 are carried over as they were and record 58 onward is empty, so numbering continues
  // at 58.
  for (int r = 1; r <= 57; ++r)
    EXPECT_EQ(updated.record(r).bytes(), games::manual::GameImage(old).record(r).bytes());
  EXPECT_EQ(updated.record(58).text(games::tcarte::EtatCarte), "Z");
  EXPECT_EQ(games::creatirext::EtatFichierJeuMan(updated), FileStatus::Nouv);
  EXPECT_EQ(games::creatirext::ProchainNumCarteMan(updated).number, 58);
  // Exactly one rename, to the kept name, and one creation, of the new file, reach the main-window
  // call-backs.
  EXPECT_EQ(games.renamed, QStringList{ancien});
  EXPECT_EQ(games.created, QStringList{path});
  EXPECT_TRUE(notices.seen().isEmpty()); // no closing box of a creation

  // Refusals leave both files as they are: the "ANCIEN_" name is taken now.
  const QByteArray current = TempFolder::read(path);
  // With "ANCIEN_Vieux" now present, a second rename is refused with the name-taken message.
  EXPECT_FALSE(
      games::creatirext::RenommageAncienFichier(*games.services, *games.services, *games.services, "Vieux"));
  EXPECT_EQ(notices.seen().last().text.section('\n', 0, 0), games.services->text(texts::GameNameAlreadyUsed));
  EXPECT_FALSE(
      games::creatirext::RenommageAncienFichier(*games.services, *games.services, *games.services, "Absent"));
  // A missing source gives its own French messages for the rename and for the copy.
  EXPECT_EQ(notices.seen().last().text, "Fichier à renommer inexistant.");
  EXPECT_FALSE(games::creatirext::RepriseAncienFichier(*games.services, *games.services, "Absent"));
  EXPECT_EQ(notices.seen().last().text, "Fichier absent.\nFichier d'écriture.");
  // Neither file changed through the refusals.
  EXPECT_EQ(TempFolder::read(path), current);
  EXPECT_EQ(TempFolder::read(ancien), old);
}

TEST(CreaTirExtManTest, AFailedUpdateIsReportedAndRolledBack) {
  struct Case {
    const char* what;
    QByteArray old;
    rlim_t limit;
  };
  // An old file of 12,000 records (its cards among header-like lines) is larger than the
  // new one: a limit between the two sizes lets the creation through and fails the copy.
  games::manual::GameImage large(earlierLayout(5));
  // Records 6–11999 repeat the header, making 12000 records: 12000 × 573 bytes, against 11201 ×
  // 573 for the new file.
  for (int r = 6; r < 12000; ++r)
    large.put(r, large.record(0));
  // A 1,000,000-byte cap stops the new file. A cap 10 bytes over 11201 × 573 lets the new file
  // through and stops the copy of the larger old one.
  const Case cases[] = {
      {"the creation fails", earlierLayout(57), 1'000'000},
      {"the copy fails", large.bytes(), 11201 * 573 + 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ManualGamesFolder games;
    RecordingNotices notices;
    const QString path = games.write("Vieux", c.old);
    // The padded file still reads as the earlier layout.
    ASSERT_EQ(games::creatirext::EtatFichierJeuMan(*games.services, "Vieux"), FileStatus::MajP);
    bool updated = true;
    {
      FileSizeLimit limit(c.limit);
      updated = games::creatirext::MiseAJourAncienFichier(*games.services, *games.services, *games.services,
                                                          "Vieux");
    }
    EXPECT_FALSE(updated);
    // In both cases the old file is back under its name, and no "ANCIEN_" copy stays.
    EXPECT_EQ(TempFolder::read(path), c.old);
    EXPECT_FALSE(QFile::exists(games.path("ANCIEN_Vieux")));
    ASSERT_FALSE(notices.seen().isEmpty());
    EXPECT_EQ(notices.seen().last().title, games.services->text(texts::ErrorTitle));
    // The last rename reported leads back to the original path.
    EXPECT_EQ(games.renamed.last(), path);
  }
}
