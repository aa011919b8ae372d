/*
 * Tests that turn game cards into printable text lines, list the game files and drive the print
 * window. The first three tests call the free functions directly. AfficheCarteMan turns a
 * formatted card into one line, ChargtTSL picks a game file's cards by state, and cardListGames
 * lists the game files in a folder. The last test configures TfrmImpress through EcrireValeurReg
 * settings and replaces showPrintWindow so that the captured page texts can be checked instead of
 * showing a window.
 */
#include "printing/CardLists.h"
#include "printing/windows/GestImpress.h"
#include "printing/windows/ImpMain.h"

#include "shell/SettingsStore.h"

#include "PrintingGames.h"
#include "support/FreshSettings.h"
#include "support/PageOps.h"
#include "support/RecordingNotices.h"

#include <QComboBox>
#include <QFile>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace games::tcarte;

TEST(CardListsTest, ACardLineGroupsItsCellsByRows) {
  // 90 balls: column c holds 10c + r + 1 in row r, so row 0 reads 01, 11, ... 81.
  std::vector<int> cells;
  // Cells are pushed column by column, three per column. The cell at row 1 of column 0 is 0, so
  // the second row group starts with 00.
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 3; ++r)
      cells.push_back(r == 1 && c == 0 ? 0 : 10 * c + r + 1);
  // Card number 12 is padded to five digits and followed by state E. The empty holder leaves
  // nothing after the last "  >  ", and each row group ends with ".-".
  const QString loto = printing::AfficheCarteMan(games::gamefile::formatLgnCarte(12, cells), "E", "", false);
  EXPECT_EQ(loto, "00012  E  >  .01.11.21.31.41.51.61.71.81.-.00.12.22.32.42.52.62.72.82.-"
                  ".03.13.23.33.43.53.63.73.83.-  >  ");

  std::vector<int> bingo;
  // The bingo card is 5 by 5, and column c starts at 15c + 1. The centre cell (row 2, column 2) is
  // kFree, which prints as ZZ in the third row group.
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 5; ++r)
      bingo.push_back(r == 2 && c == 2 ? games::gamefile::kFree : 15 * c + r + 1);
  const QString line =
      printing::AfficheCarteMan(games::gamefile::formatLgnCarte(3, bingo), "J", "Martin", true);
  EXPECT_EQ(line, "00003  J  >  .01.16.31.46.61.-.02.17.32.47.62.-.03.18.ZZ.48.63.-.04.19.34.49.64.-"
                  ".05.20.35.50.65.-  >  Martin");
}

TEST(CardListsTest, OutOfPlayTakesEditedAndBlockedCardsInPlayTakesTheRest) {
  PrintingRoot root;
  root.addGame("Loto", 1200, false, "A", [](int n, platform::Record& card) {
    // Card n takes the n-th letter: 1 is E, 2 is B, 3 and 4 are J, and 5 is D. Cards past 5 get no
    // state here.
    const char* states = "EBJJD";
    if (n > 5) return;
    card.setText(EtatCarte, QString(QChar(states[n - 1])));
    if (n == 3) card.setText(Nom, u"Martin");
  });
  const QString path = root.services.gamesFolder() + "Loto.dat";
  // "Editee" yields the E and B cards (1 and 2) in card order. Neither the D card nor any card
  // past 5 is listed.
  const auto out = printing::ChargtTSL(path, "Editee");
  ASSERT_TRUE(out);
  ASSERT_EQ(out->size(), 2);
  EXPECT_TRUE(out->at(0).startsWith("00001  E  >  "));
  EXPECT_TRUE(out->at(1).startsWith("00002  B  >  "));
  // "Jeu" yields the two J cards, and only card 3 carries a holder name.
  const auto in = printing::ChargtTSL(path, "Jeu");
  ASSERT_TRUE(in);
  ASSERT_EQ(in->size(), 2);
  EXPECT_TRUE(in->at(0).endsWith("  >  Martin"));
  EXPECT_TRUE(in->at(1).endsWith(".-  >  ")) << "a card in play without holder";
  // A missing game file gives an empty list rather than an empty optional.
  EXPECT_EQ(printing::ChargtTSL(root.services.gamesFolder() + "None.dat", "Jeu"), QStringList());
}

TEST(CardListsTest, TheGameListSkipsStrayFilesAndUpperCaseExtensions) {
  PrintingRoot root;
  root.addGame("Loto", 1200);
  root.addGame("Bingo", 1200, true);
  const QString folder = root.services.gamesFolder();
  // Upper.DAT is a byte copy of a valid game, so only its upper-case extension keeps it out of the
  // list.
  QFile::copy(folder + "Loto.dat", folder + "Upper.DAT");
  QFile stray(folder + "notes.txt");
  ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
  stray.close();
  // With every permission removed, notes.txt cannot be opened, yet the listing still skips it
  // without failing.
  stray.setPermissions(QFileDevice::Permissions());
  EXPECT_EQ(printing::cardListGames(folder), (QStringList{"Bingo.dat", "Loto.dat"}));
}

TEST(CardListsTest, ThePreviewListsTheChosenGameAndClosesTheWindow) {
  clearSettings();
  RecordingNotices notices;
  PrintingRoot root;
  root.addGame("Loto", 1200, false, "A", [](int n, platform::Record& card) {
    if (n <= 3) card.setText(EtatCarte, u"E");
  });
  // The window takes its games folder from LocaAppCart and the current game from ClicLB. Index 0
  // is Loto.dat, the only game.
  EcrireValeurReg("LocaAppCart", root.services.gamesFolder());
  EcrireValeurReg("ClicLB", "0");
  TfrmImpress window(root.services);
  QStringList texts;
  // Collects the text of every op on the first page instead of showing the print window.
  window.showPrintWindow = [&](TMainForm& form) {
    for (const platform::PageOp& op : form.document().page(0).ops)
      texts << op.text;
  };
  window.show();
  ASSERT_EQ(window.ComboBox1->currentText(), "Loto.dat");
  EXPECT_TRUE(window.RadioButton1->isChecked());
  window.Button1Click();
  EXPECT_FALSE(window.isVisible());
  // Cards 1 to 3 are in state E, and each gives exactly one line.
  EXPECT_EQ(texts.filter("  E  >  ").size(), 3);
  EXPECT_EQ(texts.filter("printed for: " + root.services.gamesFolder() + "Loto.dat").size(), 1);

  // A current game past the end of the list selects nothing and says so.
  EcrireValeurReg("ClicLB", "4");
  // FormShow reads ClicLB again, and index 4 is past the one-game list.
  window.FormShow();
  EXPECT_EQ(window.ComboBox1->currentIndex(), -1);
  texts.clear();
  window.Button1Click();
  EXPECT_EQ(texts.filter("  >  ").size(), 0);
}
