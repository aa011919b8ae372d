/*
 * Checks how a finished draw becomes result lines, a saved text file, and detailed lines per card.
 * The 90-ball lines come from a TirageEngine given card lines and drawn numbers, and the 75-ball
 * lines from a filled Results75. Both are laid out as titled sections padded with "." lines. Saved
 * lists go into the results folder under a name built from the game file name and a moment; they
 * are then listed per game and deleted. RefusedFolderCreation and InjectedWriteFailure take an
 * errno value, and each failure must become a message that names the system's cause.
 */
#include "draw/ExoResults.h"
#include "Cards90.h"
#include "draw/TirageEngine.h"
#include "games/TCarte.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "shell/Services.h"
#include "support/InjectedWriteFailure.h"
#include "support/TempFolder.h"
#include "texts/Exo.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// n filler lines joined by newlines, with no leading or trailing newline, so callers add the
// joining "\n" themselves.
std::string dots(int n) { return QStringList(n, QStringLiteral(".")).join(u'\n').toStdString(); }

// Compared as std::string so that a failure prints the text.
std::string text(const QStringList& lines) { return lines.join(u'\n').toStdString(); }

// A fixed moment, so the dates in the list file names are known in advance.
const QDateTime kWhen(QDate(2024, 3, 9), QTime(21, 5, 7));

} // namespace

TEST(ExoResultsTest, NinetyBallListFillsEachSectionToGroupsOfEight) {
  const ShellServices services("Eng", "ZWK", "/unused");
  const cards90::Rows card = {{{1, 12, 23, 34, 45}, {2, 13, 24, 35, 46}, {3, 14, 25, 36, 47}}};
  cards90::Rows other = card;
  other[0] = {5, 16, 27, 38, 49};
  // Card 3 gets the rows of card, and card 1 those of other, which differ only in the first row.
  draw::TirageEngine engine({cards90::line(3, card), cards90::line(1, other)}, [](int) { return 0; });

  for (int n : {90, 89, 88})
    engine.drawChosen(n);
  const QStringList threeNumbers = draw::resultLines90(services, engine);
  // 35 lines. Called has its title, 3 numbers and 4 fillers, making 8. Full and 2 rows each have a
  // title and 7 fillers. 1 row has a title and 10 fillers, making 11.
  EXPECT_EQ(threeNumbers.size(), 35);
  EXPECT_EQ(text(threeNumbers), std::string("Called\n88\n89\n90\n") + dots(4) + "\nFull\n" + dots(7) +
                                    "\n2 rows\n" + dots(7) + "\n1 row\n" + dots(10));

  // Card 3 is one short of a full card: it has two rows (two-line section); card 1 is one
  // short of two rows: it has one (one-line section).
  for (int n : {1, 12, 23, 34, 45, 2, 13, 24, 35, 46, 3, 14, 25, 36})
    engine.drawChosen(n);
  // Called now holds 17 numbers in ascending order: title plus 17 is 18 lines, padded with 6
  // fillers to 24. Cards appear as five-digit numbers in their sections.
  EXPECT_EQ(text(draw::resultLines90(services, engine)),
            std::string("Called\n01\n02\n03\n12\n13\n14\n23\n24\n25\n34\n35\n36\n45\n46\n88\n89\n90\n") +
                dots(6) + "\nFull\n" + dots(7) + "\n2 rows\n00003\n" + dots(6) + "\n1 row\n00001\n" +
                dots(9));
}

TEST(ExoResultsTest, SevenDrawnNumbersNeedNoFiller) {
  const ShellServices services("Frc", "ZWK", "/unused");
  draw::TirageEngine engine({}, [](int) { return 0; });
  for (int n = 1; n <= 7; ++n)
    engine.drawChosen(n);
  const QStringList lines = draw::resultLines90(services, engine);
  // The title plus seven numbers is exactly eight lines, so the next title follows with no filler.
  EXPECT_EQ(lines.mid(0, 9),
            (QStringList{"Sortis", "01", "02", "03", "04", "05", "06", "07", "Carton plein"}));
}

TEST(ExoResultsTest, SeventyFiveBallListHasPatternSectionsOnlyWhenNamed) {
  const ShellServices services("Eng", "ZWK", "/unused");
  draw::Results75 results;
  results.drawn = {4, 70};
  results.full = {};
  results.inPlay = {"00009", "00002"};
  // With no pattern named, only Called, Full and En jeu appear. The in-play cards come out sorted,
  // 00002 before 00009, and each section fills eight lines.
  EXPECT_EQ(text(draw::resultLines75(services, results)), std::string("Called\n04\n70\n") + dots(5) +
                                                              "\nFull\n" + dots(7) +
                                                              "\nEn jeu\n00002\n00009\n" + dots(5));

  results.patternAName = "Croix";
  results.patternA = {"00001", "00002", "00003", "00004", "00005", "00006", "00007"};
  const QStringList lines = draw::resultLines75(services, results);
  // Called and Full take indices 0 to 15, so the pattern A title sits at 16.
  const qsizetype a = lines.indexOf("mdl A");
  ASSERT_EQ(a, 16);
  EXPECT_EQ(lines.mid(a + 8, 9), QStringList(8, ".") + QStringList{"En jeu"}); // 7 cards, 8 fillers
  // No name was set for pattern B, so its section is left out.
  EXPECT_FALSE(lines.contains("mdl B"));
}

TEST(ExoResultsTest, ListsAreWrittenListedAndDeletedInTheResultsFolder) {
  TempFolder folder;
  const ShellServices services("Eng", "ZWK", folder.path());
  const QString results = services.fullPath(services.STR_CHEM_RESULT_SL);
  ASSERT_FALSE(QDir(results).exists());

  QString error;
  // Only the file name of the game path enters the list's name; /x/Cartes is dropped.
  const auto path = draw::writeResultList(services, services, "/x/Cartes/Loto.dat", {"Called", "07", "Carré"},
                                          kWhen, &error);
  ASSERT_TRUE(path) << error.toStdString(); // the missing folder is made again
  EXPECT_EQ(QFileInfo(*path).fileName(), "Loto.dat Date Sat 9 Mar 2024 21-05-07.txt");
  // Lines end in CR LF, the last one included, and é is written as the single byte 0xE9.
  EXPECT_EQ(TempFolder::read(*path), QByteArray("Called\r\n07\r\nCarr\xe9\r\n"));
  ASSERT_TRUE(
      draw::writeResultList(services, services, "Loto.dat", {"Called"}, kWhen, &error)); // same second
  EXPECT_EQ(TempFolder::read(*path), QByteArray("Called\r\n"));

  // A game name that makes the list's name too long for the disk: said so.
  EXPECT_FALSE(
      draw::writeResultList(services, services, QString(230, u'n') + ".dat", {"Called"}, kWhen, &error));
  EXPECT_TRUE(error.startsWith(services.text(texts::ResultListNotSaved) +
                               "\nCause: the name is too long for the disk.\n"))
      << error.toStdString();

  const ShellServices french("Frc", "ZWK", folder.path());
  EXPECT_EQ(draw::resultFileName(french, "Loto.dat", kWhen), "Loto.dat Date sam 9 mars 2024 21-05-07.txt");

  // The listing must skip these near misses: an extra letter after the game name, a lowercase game
  // name, and an uppercase extension.
  folder.write("CorvantaPlus2B/Resultats/Loto.datx Date a.txt", {});
  folder.write("CorvantaPlus2B/Resultats/loto.dat Date b.txt", {});
  folder.write("CorvantaPlus2B/Resultats/Loto.dat Date a.TXT", {});
  draw::writeResultList(services, services, "Loto.dat", {}, kWhen.addDays(-1), &error);
  EXPECT_EQ(draw::resultListNames(services, "Loto.dat"),
            (QStringList{"Loto.dat Date Fri 8 Mar 2024 21-05-07.txt",
                         "Loto.dat Date Sat 9 Mar 2024 21-05-07.txt"}));

  // A name that leads out of the results folder is refused.
  EXPECT_FALSE(draw::deleteResultList(services, services, "../Cartes/Loto.dat", &error));
  EXPECT_FALSE(draw::deleteResultList(services, services, "absent.txt", &error));
  EXPECT_TRUE(error.startsWith("Unable to retrieve  cards information"));
  EXPECT_TRUE(
      draw::deleteResultList(services, services, "Loto.dat Date Fri 8 Mar 2024 21-05-07.txt", &error));
  // Only the deleted list is gone; the other one stays.
  EXPECT_EQ(draw::resultListNames(services, "Loto.dat").size(), 1);
}

TEST(ExoResultsTest, DetailedLinesLabelEachCardAfterItsSectionAndShowItsRowsAndHolder) {
  TempFolder folder;
  const ShellServices services("Eng", "ZWK", folder.path());
  const cards90::Rows rows = {{{1, 12, 23, 34, 45}, {2, 13, 24, 35, 46}, {3, 14, 25, 36, 47}}};
  std::vector<platform::Record> records(4, platform::Record(games::tcarte::layout()));
  records[0].setText(games::tcarte::LgnCarte, u"00000,00");
  for (int card : {1, 2})
    records[card].setText(games::tcarte::LgnCarte, cards90::line(card, rows));
  records[1].setText(games::tcarte::Nom, u"Martin");
  // The line at position 3 belongs to card 9, so no detailed line is made for 00003.
  records[3].setText(games::tcarte::LgnCarte, cards90::line(9, rows)); // holds another card
  const QString game = folder.path() + "/Loto.dat";
  ASSERT_TRUE(platform::RecordFile(game, games::tcarte::layout()).create(records));

  // Each row is nine two-digit cells: the card's five numbers, then four 00. Rows are separated by
  // ".-", and cells ends with the separator before the holder.
  const QString cells = ".-.02.13.24.35.46.00.00.00.00.-.03.14.25.36.47.00.00.00.00.-  >  ";
  const QString row1 = "  >  .01.12.23.34.45.00.00.00.00";
  // Called lines give nothing. Full, 2 rows and 1 row become FL, 2R and 1R, and a pattern title is
  // kept as it is. 00004 has no record and x is not a card, so neither yields a line. Only card 1
  // has a holder to append.
  EXPECT_EQ(draw::detailedResultLines(services, game,
                                      {"Called", "01", "02", "003", ".", "Full", "00001", "2 rows", "00002",
                                       "00003", "1 row", "00001", "00004", "x", "mdl A", "00002"}),
            (QStringList{"FL > 00001" + row1 + cells + "Martin", "2R > 00002" + row1 + cells,
                         "1R > 00001" + row1 + cells + "Martin", "mdl A > 00002" + row1 + cells}));
}

// Whatever fails, the folder's creation or the list's write, the message says the list was
// not saved, the system's own cause, and what to do before closing again: never to restart,
// which would throw the draw's numbers away. The advice names the folder that refuses: the
// results folder, or where it is gone, the folder it was in.
TEST(ExoResultsTest, AFailedListSaysItsOwnCauseAndWhatToDo) {
  TempFolder folder;
  const ShellServices services("Eng", "ZWK", folder.path());
  const QString results = QDir::cleanPath(services.fullPath(services.STR_CHEM_RESULT_SL));
  // Builds the whole expected message: the not-saved text, the cause, then the advice for the
  // retry kind, filled with the refusing folder in native separators, the results folder by
  // default.
  const auto expected = [&](const QString& cause,
                            draw::ResultListRetry retry = draw::ResultListRetry::CloseAgain,
                            const QString& refusing = {}) {
    return services.text(texts::ResultListNotSaved) + "\nCause: " + cause + '\n' +
           services
               .text(retry == draw::ResultListRetry::CloseAgain ? texts::ResultListCloseAgainAdvice
                                                                : texts::ResultListNewSessionAdvice)
               .arg(QDir::toNativeSeparators(refusing.isEmpty() ? results : refusing));
  };
  const struct {
    int refusal;
    const char* cause;
  } folderRefusals[] = {{EROFS, "the disk is read-only."},
                        {EACCES, "writing in this folder is not allowed."},
                        {ENOSPC, "the disk is full."}};
  // The results folder is gone but its parent exists, so the write must create the folder, and
  // that creation is what gets refused.
  QDir(results).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(results).path()));
  for (const auto& refused : folderRefusals) {
    SCOPED_TRACE(refused.cause);
    QString error;
    {
      const RefusedFolderCreation folderRefused(refused.refusal);
      EXPECT_FALSE(draw::writeResultList(services, services, "Loto.dat", {"Called"}, kWhen, &error));
    }
    // The advice names the parent, where the creation was refused.
    EXPECT_EQ(error, expected(refused.cause, draw::ResultListRetry::CloseAgain, QFileInfo(results).path()));
    EXPECT_FALSE(error.contains("Restart", Qt::CaseInsensitive));
    EXPECT_FALSE(QFileInfo::exists(results));
  }

  QString error;
  QDir().mkpath(results);
  {
    // The folder now exists, so it is the file's write that fails; the advice is the new-session
    // one and names the results folder.
    const InjectedWriteFailure full(ENOSPC);
    EXPECT_FALSE(draw::writeResultList(services, services, "Loto.dat", {"Called"}, kWhen, &error,
                                       draw::ResultListRetry::NewSessionAgain));
  }
  EXPECT_EQ(error, expected("the disk is full.", draw::ResultListRetry::NewSessionAgain));

  QDir(results).removeRecursively();
  // A plain file takes the results folder's place, so the folder cannot be made.
  folder.write(QDir(folder.path()).relativeFilePath(results), "a file");
  EXPECT_FALSE(draw::writeResultList(services, services, "Loto.dat", {"Called"}, kWhen, &error));
  EXPECT_EQ(error, expected("a file of that name is in the way."));
}

// A list that cannot go to the trash says so with the system's cause, and stays.
TEST(ExoResultsTest, AListThatCannotBeDeletedSaysWhyAndStays) {
  TempFolder folder;
  const ShellServices services("Eng", "ZWK", folder.path());
  QString error;
  const auto path = draw::writeResultList(services, services, "Loto.dat", {"Called"}, kWhen, &error);
  ASSERT_TRUE(path);
  // The trash lies in the data folder, which must be made again.
  ASSERT_TRUE(QDir(platform::localAppDataFolder()).removeRecursively());
  {
    // With the data folder gone, making the trash is refused as read-only, so the delete fails and
    // the list stays at its path.
    const RefusedFolderCreation readOnly(EROFS);
    EXPECT_FALSE(draw::deleteResultList(services, services, QFileInfo(*path).fileName(), &error));
  }
  EXPECT_EQ(error, services.text(texts::ResultListNotDeleted) + "\nCause: the disk is read-only.");
  EXPECT_TRUE(QFileInfo::exists(*path));
}
