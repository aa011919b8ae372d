// The entry of manual cards: the grid rules as tables, then the windows driven offscreen
// over real game files, and the hub.
#include "ManualFixtures.h"
#include "games/ManualCard.h"
#include "games/windows/Bmc.h"
#include "games/windows/CreaMan.h"
#include "games/windows/CreaTirMan.h"
#include "platform/windows/Led.h"
#include "shell/SettingsStore.h"
#include "support/FreshSettings.h"
#include "support/InjectedWriteFailure.h"
#include "support/RecordingNotices.h"
#include "texts/CreaMan.h"
#include "texts/CreaTirMan.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

using games::manual::Kind;

namespace {

// Prefixes card number 00001 so windowCells gets a full card line, and returns its cells in window
// order, row by row. Counted from zero, loto cell (row r, column c) sits at 9r + c and bingo cell
// at 5r + c.
QStringList rowByRow(Kind kind, const QByteArray& fileCells) {
  return games::manual::windowCells(kind, "00001," + QString::fromLatin1(fileCells));
}

} // namespace

// Loto column 1 takes 0 to 9 padded to two digits, with 0 as a blank, and column 9 ends at 90.
// Bingo has no blanks, so 0 and 00 are out of range. Each bingo column covers fifteen numbers: 15
// is the last of column 1 and 75 the last of column 5. The text is empty for every answer but Ok.
TEST(ManualCardTest, CellNormalisationAndColumnRanges) {
  struct Case {
    Kind kind;
    int column;
    QString typed;
    games::manual::CellCheck::Answer answer;
    QString text;
  };
  using A = games::manual::CellCheck;
  const Case cases[] = {
      {Kind::Loto, 1, " ", A::Empty, ""},       {Kind::Loto, 1, "0", A::Ok, "00"},
      {Kind::Loto, 1, "00", A::Ok, "00"},       {Kind::Loto, 1, "5", A::Ok, "05"},
      {Kind::Loto, 1, "10", A::OutOfRange, ""}, {Kind::Loto, 2, "9", A::OutOfRange, ""},
      {Kind::Loto, 9, "90", A::Ok, "90"},       {Kind::Loto, 9, "91", A::OutOfRange, ""},
      {Kind::Loto, 4, "3,", A::NotANumber, ""}, {Kind::Loto, 4, "-3", A::NotANumber, ""},
      {Kind::Bingo, 1, "0", A::OutOfRange, ""}, {Kind::Bingo, 1, "00", A::OutOfRange, ""},
      {Kind::Bingo, 1, "15", A::Ok, "15"},      {Kind::Bingo, 2, "15", A::OutOfRange, ""},
      {Kind::Bingo, 5, "75", A::Ok, "75"},      {Kind::Bingo, 3, "3", A::OutOfRange, ""},
  };
  for (const Case& c : cases) {
    // Names the kind, column and typed text in any failure, since the whole table runs in one
    // loop.
    SCOPED_TRACE(QStringLiteral("%1 col %2 '%3'").arg(int(c.kind)).arg(c.column).arg(c.typed).toStdString());
    const games::manual::CellCheck check = games::manual::checkCell(c.kind, c.column, c.typed);
    EXPECT_EQ(check.answer, c.answer);
    EXPECT_EQ(check.text, c.text);
  }
}

TEST(ManualCardTest, GridValidation) {
  ManualGamesFolder games;
  const ShellServices& s = *games.services;
  const QStringList loto = rowByRow(Kind::Loto, lotoCells());
  auto with = [](QStringList cells, int cell, const QString& text) {
    cells[cell] = text;
    return cells;
  };
  // Index 0 is row 1, column 1; blanking it leaves 14 of the 15 numbers lotoCells places.
  QStringList fiveBlanks = loto; // row 1 loses its number in column 1
  fiveBlanks[0] = "00";
  // Index 20 is row 3, column 3 (9 × 2 + 2). Its 23 becomes 21, the number already in row 1 of
  // that column.
  QStringList twice = loto; // column 3 rows 1 and 3: 21 and 21
  twice[20] = "21";
  // Column 6 of this card, file cells 16 to 18, is all 00, yet the card still holds 15 numbers:
  // two in every other column, one in the fifth.
  QStringList emptyColumn =
      rowByRow(Kind::Loto, "01,02,00,11,12,00,21,00,23,31,00,33,41,00,00,00,00,00,00,62,63,"
                           "00,72,73,00,82,83");
  struct Case {
    const char* what;
    Kind kind;
    QStringList cells;
    QString first; // first line of the refusal; empty when accepted
  };
  const QStringList bingo = rowByRow(Kind::Bingo, bingoCells());
  // Index 1 is row 1, column 2, whose range starts at 10, so 25 there is out of range; index 4 is
  // row 1, column 5. For bingo, index 0 holds 1, and 16 belongs to the second column. Index 1
  // holds 16, and 17 already sits at index 6, row 2 of that column. Bingo refusals are compared
  // with the French texts because the folder's services default to Frc.
  const Case cases[] = {
      {"valid loto card", Kind::Loto, loto, ""},
      {"loto cell left empty", Kind::Loto, with(loto, 4, " "), s.text(texts::CheckEntriesEmptyCell)},
      {"loto cell not a number", Kind::Loto, with(loto, 4, "4."), s.text(texts::CheckEntriesNotNumber)},
      {"loto number typed out of its column, never left", Kind::Loto, with(loto, 1, "25"),
       s.text(texts::CheckLotoColumn2)},
      {"fourteen numbers", Kind::Loto, fiveBlanks, s.text(texts::CheckEntriesNumberCount)},
      {"a number twice", Kind::Loto, twice, s.text(texts::CheckEntriesDuplicate)},
      {"an empty column passes the grid check", Kind::Loto, emptyColumn, ""},
      {"valid bingo card", Kind::Bingo, bingo, ""},
      {"bingo cell empty", Kind::Bingo, with(bingo, 3, ""), "Vérifiez vos saisies."},
      {"bingo cell not a number", Kind::Bingo, with(bingo, 3, "1x"), "Vérifiez vos saisies."},
      {"bingo number out of its column", Kind::Bingo, with(bingo, 0, "16"),
       "Vérifiez la saisie de la première colonne."},
      {"bingo number twice", Kind::Bingo, with(bingo, 1, "17"), "Vérifiez vos saisies."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto refusal = games::manual::validateGrid(s, c.kind, c.cells);
    // Only the first line of each refusal is compared.
    EXPECT_EQ(refusal ? refusal->text.section('\n', 0, 0) : QString(), c.first);
  }
  // validateGrid lets the empty column through; checkEmptyColumns is the separate check that
  // refuses it, and it returns nothing for the regular card.
  EXPECT_EQ(games::manual::checkEmptyColumns(s, emptyColumn)->text.section('\n', 0, 0),
            s.text(texts::CheckBlankSquarePositions));
  EXPECT_FALSE(games::manual::checkEmptyColumns(s, loto));
  // Row by row in the window, column by column in the file, and back.
  EXPECT_EQ(games::manual::fileCells(Kind::Loto, loto), lotoCells());
  EXPECT_EQ(games::manual::fileCells(Kind::Bingo, bingo), bingoCells());
}

TEST(ManualGameTest, WritersAndBlockToggle) {
  ManualGamesFolder games;
  const QString path = games.writeEmpty("loto", games::gamefile::GameType::Loto);
  games::manual::CardEntry card;
  card.number = 57;
  card.cells = lotoCells();
  card.inPlay = true;
  card.nom = "Dupont-Lajoie de la Roche";
  card.date = "05/03/2025 20:15:00";
  games::manual::GameImage after;
  // after receives the image of the file as written, so the record is read without reopening the
  // file. Only the fields the card sets change; DispA keeps what the empty game wrote into slot
  // 57.
  ASSERT_EQ(games::manual::writeSlot(path, card, true, &after), games::manual::WriteResult::Written);
  const platform::Record record = after.record(57);
  EXPECT_EQ(record.text(games::tcarte::LgnCarte), "00057," + lotoCells());
  // With inPlay set the state is J, and the 25-character name keeps only its first 15 characters.
  EXPECT_EQ(record.text(games::tcarte::EtatCarte), "J");
  EXPECT_EQ(record.text(games::tcarte::Coupon), "N");
  EXPECT_EQ(record.text(games::tcarte::Nom), "Dupont-Lajoie d");
  EXPECT_EQ(record.text(games::tcarte::DispA), "AR"); // kept from the slot
  card.prenom = "Anne";
  // With add false the card already in slot 57 is overwritten, which is how the first name reaches
  // it.
  ASSERT_EQ(games::manual::writeSlot(path, card, false, &after), games::manual::WriteResult::Written);
  QStringList shown;
  // listLines gives one line per entered card: number, state, a > marker, then the 27 cells row by
  // row, each row closed by a dash. shown receives the same card laid out with the holder, first
  // name before name.
  EXPECT_EQ(games::manual::listLines(after, 3, &shown),
            QStringList{"00057  J  >  .01.11.21.31.41.00.00.00.00.-.00.00.00.00.42.52.62.72.82.-"
                        ".00.00.23.33.00.53.63.73.00.-"});
  // What the organiser reads: number, state and holder, then each row with its blanks, in
  // its columns, on a line of its own.
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].toStdString(), "00057  J  Anne Dupont-Lajoie d\n"
                                    "    .01.11.21.31.41.00.00.00.00.-\n"
                                    "    .00.00.00.00.42.52.62.72.82.-\n"
                                    "    .00.00.23.33.00.53.63.73.00.-");

  // Refusals leave the file byte for byte as it was.
  const QByteArray before = TempFolder::read(path);
  struct Case {
    const char* what;
    int number;
    bool add;
    games::manual::WriteResult result;
  };
  // foreign is the same game with record 60 holding card 61, a record whose number does not match
  // its slot.
  games::manual::GameImage foreign = games::manual::GameImage::read(path);
  enterCard(foreign, 60, 61, lotoCells());
  games.folder.write("foreign.dat", foreign.bytes());
  // Slot 57 now holds a card, so adding there is refused. The file holds records 0 to 11200, so
  // 11201 is past its end.
  const Case cases[] = {
      {"add over an entered card", 57, true, games::manual::WriteResult::SlotUsed},
      {"no such record", 11201, false, games::manual::WriteResult::BeyondFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    card.number = c.number;
    EXPECT_EQ(games::manual::writeSlot(path, card, c.add), c.result);
    EXPECT_EQ(TempFolder::read(path), before);
  }
  card.number = 60;
  // Modifying card 60 in the foreign file is refused because record 60 is numbered 61.
  EXPECT_EQ(games::manual::writeSlot(games.folder.file("foreign.dat"), card, false),
            games::manual::WriteResult::NotASlot);

  // Loto: E and J to B, B to J or E by the put-in-play box; bingo only swaps E and B.
  // Only the state changes: the holder stays with the card.
  struct Toggle {
    games::manual::BlockRules rules;
    const char* from;
    bool inPlay;
    const char* to;
  };
  // In the bingo rows, J stays J and B goes to E even with the box ticked. An unknown state such
  // as Z is written back as it was, still with the Written result.
  const Toggle toggles[] = {
      {games::manual::BlockRules::Loto, "E", false, "B"}, {games::manual::BlockRules::Loto, "J", false, "B"},
      {games::manual::BlockRules::Loto, "B", true, "J"},  {games::manual::BlockRules::Loto, "B", false, "E"},
      {games::manual::BlockRules::Bingo, "J", true, "J"}, {games::manual::BlockRules::Bingo, "B", true, "E"},
      {games::manual::BlockRules::Loto, "Z", true, "Z"},
  };
  for (const Toggle& t : toggles) {
    SCOPED_TRACE(std::string(t.from) + "->" + t.to);
    // Each case starts from a fresh copy of the game with card 57 in the tested state and a
    // holder, so no toggle sees an earlier one's result.
    games::manual::GameImage image = games::manual::GameImage::read(path);
    enterCard(image, 57, 57, lotoCells(), t.from);
    platform::Record held = image.record(57);
    held.setTextBytes(games::tcarte::Nom, "Martin");
    held.setTextBytes(games::tcarte::Prenom, "Lea");
    image.put(57, held);
    games.folder.write("toggle.dat", image.bytes());
    const games::manual::BlockResult block =
        games::manual::toggleBlock(games.folder.file("toggle.dat"), 57, t.rules, t.inPlay, &after);
    EXPECT_EQ(block.result, games::manual::WriteResult::Written);
    EXPECT_EQ(after.record(57).text(games::tcarte::EtatCarte), t.to);
    EXPECT_EQ(after.record(57).text(games::tcarte::Nom), "Martin");
    EXPECT_EQ(after.record(57).text(games::tcarte::Prenom), "Lea");
  }

  // The append writer numbers the card by the record count.
  games.folder.write("short.dat", games::manual::GameImage::read(path).bytes().left(573 * 5));
  // short.dat holds 5 records, the header and cards 1 to 4. appendCard disregards the 0 given,
  // numbers the card by that count and writes the number back into card.
  card.number = 0;
  ASSERT_EQ(games::manual::appendCard(games.folder.file("short.dat"), card, &after),
            games::manual::WriteResult::Written);
  EXPECT_EQ(card.number, 5);
  EXPECT_EQ(after.record(5).text(games::tcarte::Num), "5");
}

namespace {

class SaisieManTest : public ::testing::Test {
protected:
  // Settings are cleared before each test so none carries over. The loto window reads the plain
  // key and the bingo window the US-prefixed one, as the last test also shows.
  void SetUp() override {
    clearSettings();
    EcrireValeurReg("ChkAjoutJeuYN", "N");
    EcrireValeurReg("USChkAjoutJeuYN", "Y");
  }
  // cells is in window order. The bingo free centre is skipped because the window already shows ZZ
  // there.
  void typeCells(TFrmSaisieMan& window, const QStringList& cells) {
    for (std::size_t i = 0; i < window.Edit.size(); ++i)
      if (!games::manual::isFreeCentre(window.kind(), int(i))) window.Edit[i]->setText(cells[int(i)]);
  }
  // setText sends no key events, so MemNumBoxKeyUp is called by hand to make the window look up
  // the number as it would after a key press.
  void typeNumber(TFrmSaisieMan& window, int number) {
    window.MemNumBox->setText(QString::number(number));
    window.MemNumBoxKeyUp();
  }
  ManualGamesFolder games;
  RecordingNotices notices;
};

} // namespace

TEST_F(SaisieManTest, ALotoCardTypedIsAValidCardOfTheGame) {
  const QString path = games.writeEmpty("Loto du 12", games::gamefile::GameType::Loto);
  TfrmCreaMan window(*games.services);
  window.Label7->setText("Loto du 12.dat");
  window.show();
  // A game written empty opens in state N.
  EXPECT_EQ(window.Etat_MajAN, "N");

  typeNumber(window, 7);
  // Number 7 is free, so the add button is offered.
  EXPECT_EQ(window.LblInfosCarte->text(), "7 est disponible.");
  EXPECT_TRUE(window.BtnAjoutNouveau->isVisible());
  typeCells(window, rowByRow(Kind::Loto, lotoCells()));
  window.EdtBoxNomDet->setText("Martin");
  // Fifteen W characters fill the first-name field, and the list column's width is then checked
  // against the viewport.
  window.EdtBoxPrenomDet->setText(QString(15, u'W')); // the widest holder there is
  window.BtnAjoutNouveau->click();
  ASSERT_TRUE(notices.seen().isEmpty()) << notices.texts().join("|").toStdString();
  // Its entry shows whole, without scrolling sideways.
  QApplication::processEvents();
  EXPECT_LE(window.ListBoxCartes->sizeHintForColumn(0), window.ListBoxCartes->viewport()->width());
  // The first name is cleared so later adds in this test do not carry it.
  window.EdtBoxPrenomDet->clear();

  const auto card = games::gamefile::parseLgnCarte(
      games::manual::GameImage::read(path).record(7).text(games::tcarte::LgnCarte));
  ASSERT_TRUE(card);
  EXPECT_EQ(card->number, 7);
  // Exactly 15 of the 27 stored cells are numbers, and every cell, blanks included, lies in its
  // column's range.
  EXPECT_EQ(std::count_if(card->cells.begin(), card->cells.end(), [](int c) { return c > 0; }), 15);
  for (int column = 0; column < 9; ++column)
    for (int row = 0; row < 3; ++row)
      EXPECT_TRUE(games::manual::columnRange(Kind::Loto, column + 1)
                      .holds(card->cells[std::size_t(column * 3 + row)]));
  // The card is stored in state E, and its list line is the only one.
  EXPECT_EQ(games::manual::GameImage::read(path).record(7).text(games::tcarte::EtatCarte), "E");
  EXPECT_EQ(window.ITG.size(), 1);
  // The grid was reset and the next number proposed.
  EXPECT_EQ(window.Edit[0]->text(), "");
  // After the add, the number box moves to 8, one past the stored card, and the name typed stays
  // in PourMemoNom.
  EXPECT_EQ(window.MemNumBox->text(), "8");
  EXPECT_EQ(window.PourMemoNom, "Martin");

  // The same numbers again: the question; No writes nothing and keeps the grid.
  typeCells(window, rowByRow(Kind::Loto, lotoCells()));
  // The scripted No answers the duplicate question. The grid keeps the typed cells, so Edit[0]
  // still reads 01.
  notices.answer(platform::mrNo);
  const QByteArray before = TempFolder::read(path);
  window.BtnAjoutNouveau->click();
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].dialog.text, games.services->text(texts::CardExistsAddAnywayQuestion));
  EXPECT_EQ(TempFolder::read(path), before);
  EXPECT_EQ(window.Edit[0]->text(), "01");

  // Typing a used number shows its card and offers the modification; blocking it.
  typeNumber(window, 7);
  // Number 7 is taken, so the window loads its card: the LED lights, the second modify button
  // replaces the add button and the holder's name returns.
  EXPECT_TRUE(window.LED_Ajout_Haut->isOn());
  EXPECT_TRUE(window.BtnModifierSCND->isVisible());
  EXPECT_FALSE(window.BtnAjoutNouveau->isVisible());
  EXPECT_EQ(window.EdtBoxNomDet->text(), "Martin");
  // For a loto card the toggle moves E to B, both in the file and in the list line.
  window.BtnBlocDebloc->click();
  EXPECT_EQ(games::manual::GameImage::read(path).record(7).text(games::tcarte::EtatCarte), "B");
  EXPECT_TRUE(window.ITG[0].startsWith("00007  B"));

  // A full disk: the card stays as it was and the box ends with the cause.
  notices.clear();
  const QByteArray blocked = TempFolder::read(path);
  {
    // Every write fails with ENOSPC while full is alive. The guard is scoped to the one click,
    // which would have moved B back to E.
    const InjectedWriteFailure full(ENOSPC);
    window.BtnBlocDebloc->click();
  }
  ASSERT_EQ(notices.seen().size(), 1);
  // The message joins the creation-error text, the disk-or-connection hint and a cause line for
  // ENOSPC, each on its own line.
  EXPECT_EQ(notices.seen()[0].text, games.services->text(texts::LotoEntryFileCreationError) + '\n' +
                                        games.services->text(texts::CheckDiskSpaceOrConnection) +
                                        QStringLiteral("\nCause : le disque est plein."));
  EXPECT_EQ(TempFolder::read(path), blocked);
}

TEST_F(SaisieManTest, ABingoCardOfTheWindowAndItsRefusals) {
  const QString path = games.writeEmpty("Bingo", games::gamefile::GameType::Bingo);
  TFrmBmc window(*games.services);
  window.Label7->setText("Bingo.dat");
  window.show();
  // The bingo centre, index 12, opens already filled with ZZ.
  EXPECT_EQ(window.Edit[12]->text(), "ZZ");
  // The second text line opens hidden, and comes back when "no text area" is unticked.
  EXPECT_TRUE(window.Memo1->isVisible());
  EXPECT_FALSE(window.Memo2->isVisible());
  // Two clicks tick and then untick the box, which brings Memo2 back.
  window.CheckBox1->click();
  window.CheckBox1->click();
  EXPECT_TRUE(window.Memo2->isVisible());
  typeNumber(window, 3);
  // Button4Click fills the example card; its cells come back in file order in the stored line
  // below.
  window.Button4Click(); // the example
  window.Memo3->setText("Coupon de vingt car");
  // Memo3Exit takes the text as if focus had left the box. Of its 19 characters, InfMA stores the
  // first 17.
  window.Memo3Exit();
  window.BtnAjoutNouveau->click();
  ASSERT_TRUE(notices.seen().isEmpty()) << notices.texts().join("|").toStdString();
  const platform::Record record = games::manual::GameImage::read(path).record(3);
  EXPECT_EQ(record.text(games::tcarte::LgnCarte),
            "00003,14,03,11,08,05,27,19,20,16,28,34,32,ZZ,43,44,55,46,58,54,50,67,75,66,68,70");
  EXPECT_EQ(record.text(games::tcarte::EtatCarte), "J");
  EXPECT_EQ(record.text(games::tcarte::InfMA), "Coupon de vingt c");

  // A number out of its column when the cell is left, then the same number twice on add.
  typeNumber(window, 4);
  // Index 1 is row 1, column 2, whose range starts at 16. Leaving 5 there raises the column error
  // and clears the cell.
  window.Edit[1]->setText("5");
  window.CtrlEtFormat(1);
  EXPECT_EQ(notices.seen().last().title, "Erreur de saisi sur une colonne ...");
  EXPECT_EQ(window.Edit[1]->text(), "");
  typeCells(window, rowByRow(Kind::Bingo, bingoCells()));
  // 17 repeats the value bingoCells puts at index 6, in the same column. The add is refused for
  // duplicates and writes nothing.
  window.Edit[1]->setText("17");
  const QByteArray before = TempFolder::read(path);
  window.BtnAjoutNouveau->click();
  EXPECT_TRUE(notices.seen().last().text.contains("doublons"));
  EXPECT_EQ(TempFolder::read(path), before);
}

// A bingo card typed again asks before adding it, in the interface language and with the
// edition's word for a card; No writes nothing.
TEST_F(SaisieManTest, ABingoCardTypedTwiceIsAskedAboutInTheInterfaceLanguage) {
  const struct {
    const char* langue;
    const char* question;
  } cases[] = {
      {"Frc", "Présence d'un doublon : une carte existe déjà avec les mêmes numéros.\n"
              "Voulez-vous ajouter cette carte ?"},
      {"Eng", "Duplicate: a card already exists with the same numbers.\n"
              "Do you want to add this card?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.langue);
    // Each language gets its own folder and services. notices is shared by both passes and cleared
    // at the end of each.
    ManualGamesFolder folder(c.langue);
    const QString path = folder.writeEmpty("Bingo", games::gamefile::GameType::Bingo);
    TFrmBmc window(*folder.services);
    window.Label7->setText("Bingo.dat");
    window.show();
    typeNumber(window, 3);
    typeCells(window, rowByRow(Kind::Bingo, bingoCells()));
    window.BtnAjoutNouveau->click();
    ASSERT_TRUE(notices.seen().isEmpty()) << notices.texts().join("|").toStdString();
    const QByteArray before = TempFolder::read(path);
    // Card 4 with card 3's numbers raises the question, and the scripted No leaves the file as it
    // was after card 3.
    typeNumber(window, 4);
    typeCells(window, rowByRow(Kind::Bingo, bingoCells()));
    notices.answer(platform::mrNo);
    window.BtnAjoutNouveau->click();
    ASSERT_EQ(notices.seen().size(), 1);
    EXPECT_EQ(notices.seen()[0].dialog.text, QString::fromUtf8(c.question));
    EXPECT_EQ(TempFolder::read(path), before);
    notices.clear();
  }
}

TEST_F(SaisieManTest, AnEarlierFileAppendsAndIsUpdated) {
  const games::manual::GameImage old = games.earlierLoto(4);
  const QString path = games.write("Vieux", old.bytes());
  TfrmCreaMan window(*games.services);
  window.Label7->setText("Vieux.dat");
  window.show();
  // An earlier loto file with 4 cards opens in state A: the number box is disabled and the update
  // button is offered.
  EXPECT_EQ(window.Etat_MajAN, "A");
  EXPECT_FALSE(window.MemNumBox->isEnabled());
  EXPECT_TRUE(window.BtnMiseAJourTirage->isVisible());
  typeCells(window, rowByRow(Kind::Loto, lotoCells(6)));
  window.BtnAjoutNouveau->click();
  // The card is appended as number 5, and the file grows from 5 records to 6, the header and five
  // cards.
  EXPECT_EQ(window.MemNumBox->text(), "5");
  EXPECT_EQ(games::manual::GameImage::read(path).count(), 6);

  notices.answer(platform::mrYes);
  // With Yes the update rebuilds the file to the full 11201 records and returns the window to
  // state N. The notice names the copy kept under the ANCIEN_ prefix, and the list shows the 4 old
  // cards and the new one.
  window.BtnMiseAJourTirageClick();
  EXPECT_EQ(window.Etat_MajAN, "N");
  EXPECT_EQ(games::manual::GameImage::read(path).count(), 11201);
  EXPECT_TRUE(notices.seen().last().text.contains("ANCIEN_Vieux.dat"));
  EXPECT_EQ(window.ITG.size(), 5);
}

TEST_F(SaisieManTest, TheHubListsManualGamesAndOpensTheirEntryWindow) {
  // The hub reads its games folder from LocaAppCart.
  EcrireValeurReg("LocaAppCart", games.services->gamesFolder());
  TFrmCreaTirMan hub(*games.services);
  QString opened;
  // Replaced so the test records which entry window would open, and for which file, without
  // showing it.
  hub.showEntry = [&](TFrmSaisieMan& entry) {
    opened = QString::fromLatin1(entry.metaObject()->className()) + " " + entry.Label7->text();
  };
  hub.show();
  // With no manual game in the folder, the list holds only the prompt and Button2 is disabled.
  // Button4Click then says that a manual game must be created.
  EXPECT_EQ(hub.ComboBox1->currentText(), games.services->text(texts::StartByCreatingManualGame));
  EXPECT_FALSE(hub.Button2->isEnabled());
  hub.Button4Click();
  EXPECT_EQ(notices.seen().last().text, "Merci de créer un jeu manuel...");

  games.writeEmpty("b bingo", games::gamefile::GameType::Bingo);
  games.writeEmpty("a loto", games::gamefile::GameType::Loto);
  // Besides the two manual games, the folder gets an upper-case CAPS.DAT copy and an automatic
  // game. InitialFrm lists only the two manual ones, with the loto first.
  QFile::copy(games.path("a loto"), games.services->gamesFolder() + "CAPS.DAT");
  LcgRandom random;
  ASSERT_TRUE(games::creatirext::createAutoGame(games.path("auto"), games::gamefile::GameType::Loto, false,
                                                "01/01/2025", random));
  hub.InitialFrm();
  ASSERT_EQ(hub.ComboBox1->count(), 2);
  EXPECT_EQ(hub.ComboBox1->itemText(0), "a loto.dat");
  EXPECT_TRUE(hub.Button2->isVisible());
  // A letter typed into the list chooses nothing: the bingo game stays unchosen.
  QTest::keyClicks(hub.ComboBox1, "b");
  EXPECT_EQ(hub.ComboBox1->currentIndex(), 0);
  EXPECT_TRUE(hub.Button2->isVisible());
  // Nor does one typed into the open list: Enter then keeps the game it was on.
  hub.ComboBox1->showPopup();
  QTest::keyClicks(hub.ComboBox1->view(), "b");
  EXPECT_EQ(hub.ComboBox1->view()->currentIndex().row(), 0);
  QTest::keyClick(hub.ComboBox1->view(), Qt::Key_Return);
  EXPECT_EQ(hub.ComboBox1->currentIndex(), 0);
  // Choosing index 1 from code needs ComboBox1Change called by hand for the buttons to follow.
  hub.ComboBox1->setCurrentIndex(1);
  hub.ComboBox1Change();
  EXPECT_TRUE(hub.Button4->isVisible());
  EXPECT_FALSE(hub.Button2->isVisible());
  // Button4 opens the bingo entry window for the chosen file and hides the hub.
  hub.Button4->click();
  EXPECT_EQ(opened, "TFrmBmc b bingo.dat");
  EXPECT_FALSE(hub.isVisible());
}

// The edition without bingo puts the loto creation button beside the name field and
// hides the bingo one; the other edition keeps both below the field.
TEST(CreaTirManLayoutTest, TheLotoCreationButtonSitsBesideTheNameInTheEditionWithoutBingo) {
  for (const char* edition : {"VYQ", "ZWK"}) {
    SCOPED_TRACE(edition);
    ManualGamesFolder games("Eng", edition);
    TFrmCreaTirMan hub(*games.services);
    hub.show();
    QApplication::processEvents();
    // Maps a widget's centre into hub coordinates, so widgets inside different containers can be
    // compared.
    const auto middle = [&hub](const QWidget* widget) {
      return widget->mapTo(&hub, widget->rect().center()).y();
    };
    const bool vyq = QLatin1String(edition) == QLatin1String("VYQ");
    EXPECT_EQ(hub.Button3->isVisible(), !vyq);
    // In VYQ the two centres agree within 2 pixels. Otherwise Button1's centre lies more than one
    // field height below the name field's centre.
    if (vyq)
      EXPECT_NEAR(middle(hub.Button1), middle(hub.EdtNomTirageManuel), 2);
    else
      EXPECT_GT(middle(hub.Button1), middle(hub.EdtNomTirageManuel) + hub.EdtNomTirageManuel->height());
  }
}

// The cards of an earlier file, each with its holder.
TEST_F(SaisieManTest, MovingInTheListShowsThatCardAndModifyWritesTheCardShown) {
  games::manual::GameImage old = games.earlierLoto(3);
  // holders[0] only fills index 0, since the loop starts at card 1. Card n of the earlier file
  // holds lotoCells(n).
  const char* holders[] = {"", "Martin", "Durand", "Petit"};
  for (int n = 1; n <= 3; ++n) {
    platform::Record record = old.record(n);
    record.setTextBytes(games::tcarte::Nom, holders[n]);
    old.put(n, record);
  }
  const QString path = games.write("Vieux", old.bytes());
  TfrmCreaMan window(*games.services);
  window.Label7->setText("Vieux.dat");
  window.show();
  ASSERT_EQ(window.Etat_MajAN, "A");
  const auto grid = [&] {
    QStringList cells;
    for (QLineEdit* edit : window.Edit)
      cells.append(edit->text());
    return cells;
  };

  // Row 0 of the list is card 1.
  window.ListBoxCartes->setCurrentIndex(window.ListBoxCartes->model()->index(0, 0));
  EXPECT_EQ(grid(), rowByRow(Kind::Loto, lotoCells(1)));
  EXPECT_EQ(window.EdtBoxNomDet->text(), "Martin");
  // The arrow key moves to card 2: the grid and the holder follow.
  QTest::keyClick(window.ListBoxCartes, Qt::Key_Down);
  EXPECT_EQ(grid(), rowByRow(Kind::Loto, lotoCells(2)));
  EXPECT_EQ(window.EdtBoxNomDet->text(), "Durand");

  // Card 1's bytes are taken before the modify, to show that only the card shown, card 2, is
  // rewritten.
  const QByteArray card1 = games::manual::GameImage::read(path).record(1).bytes();
  window.EdtBoxNomDet->setText("Durand-Roux");
  window.BtnModifier->click();
  ASSERT_TRUE(notices.seen().isEmpty()) << notices.texts().join("|").toStdString();
  const games::manual::GameImage after = games::manual::GameImage::read(path);
  EXPECT_EQ(after.record(1).bytes(), card1);
  EXPECT_EQ(after.record(2).text(games::tcarte::Nom), "Durand-Roux");
  EXPECT_EQ(after.record(2).text(games::tcarte::LgnCarte), "00002," + lotoCells(2));
}

// "Propose the next number" comes from its setting: a missing one is the default (yes, and
// stored so), a malformed one leaves the box as designed and the value as it is.
TEST_F(SaisieManTest, TheProposedNumberChoiceTakesItsDefaultWhenMissing) {
  games.writeEmpty("Loto du 12", games::gamefile::GameType::Loto);
  const struct {
    const char* stored;
    bool checked;
    const char* after;
  } cases[] = {{"", true, "Y"}, {"N", false, "N"}, {"?", false, "?"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EcrireValeurReg("ChkIncrtAutoYN", c.stored);
    TfrmCreaMan window(*games.services);
    window.Label7->setText("Loto du 12.dat");
    window.show();
    EXPECT_EQ(window.ChkBxNumCarteAutom->isChecked(), c.checked);
    EXPECT_EQ(LireValeurReg("ChkIncrtAutoYN"), c.after);
  }
}

TEST_F(SaisieManTest, CardsAreTypedFromTheKeyboardAlone) {
  games::manual::GameImage image =
      games::manual::GameImage::read(games.writeEmpty("Clavier", games::gamefile::GameType::Loto));
  // Card 1 is entered so the proposed number is 2.
  enterCard(image, 1, 1, lotoCells(1));
  games.write("Clavier", image.bytes());
  EcrireValeurReg("ChkIncrtAutoYN", "Y");
  TfrmCreaMan window(*games.services);
  window.Label7->setText("Clavier.dat");
  window.show();
  // The window must be active for focusWidget to report its fields.
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  // The next free number is proposed as the window opens, ready to be confirmed.
  EXPECT_EQ(window.MemNumBox->text(), "2");
  EXPECT_EQ(QApplication::focusWidget(), window.MemNumBox);
  // Return in the number box moves focus to the first cell.
  QTest::keyClick(window.MemNumBox, Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), window.Edit[0]);
  // Cell after cell with Enter; the first digit typed lands in the first cell.
  for (const QString& cell : rowByRow(Kind::Loto, lotoCells(5))) {
    // Keys go to whatever has focus, so the loop also shows that Return moves from each cell to
    // the next in window order.
    QTest::keyClicks(QApplication::focusWidget(), cell);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  window.EdtBoxNomDet->setText("Leroy");
  window.BtnAjoutNouveau->click();
  ASSERT_TRUE(notices.seen().isEmpty()) << notices.texts().join("|").toStdString();
  EXPECT_EQ(games::manual::GameImage::read(games.path("Clavier")).record(2).text(games::tcarte::LgnCarte),
            "00002," + lotoCells(5));
  // The add is confirmed, and the next card starts from its number.
  EXPECT_TRUE(window.LblnfosModif->isVisible());
  EXPECT_EQ(window.LblnfosModif->text(), "Carte 2 enregistrée.");
  EXPECT_EQ(window.MemNumBox->text(), "3");
  EXPECT_EQ(QApplication::focusWidget(), window.MemNumBox);
  // The list names each card's holder.
  ASSERT_EQ(window.ListBoxCartes->model()->rowCount(), 2);
  // Each list entry starts with number, state and the holder's name, and carries its rows on the
  // following lines.
  EXPECT_TRUE(window.ListBoxCartes->model()->index(1, 0).data().toString().startsWith("00002  E  Leroy\n"));
}

// The entry windows and the bingo refusals speak the interface language, word for word.
TEST_F(SaisieManTest, TheEntryTextsFollowTheInterfaceLanguage) {
  const struct {
    const char* langue;
    QStringList texts;
  } cases[] = {
      {"Frc",
       {"Création manuelle de cartons.", "N° Carte", "Nom", "Prénom", "Reprendre le dernier nom saisi",
        "Reprendre le dernier prénom saisi",
        "Certaines cartes de loto vendues dans le commerce ont des colonnes où toutes les cases sont vides.\n"
        "Le logiciel normalement ne permet pas la saisie de ce type de carte. Cependant cette restriction "
        "peut être débloquée.\n"
        "Pour permettre la saisie de ces cartes, cliquez sur: Arrêt contrôle des cases vides.",
        "Remarque", "Créer manuellement un jeu de bingo.", "Reprendre les dernières info saisies",
        "Complément utilisateur (facultatif)", "> Numéro invalide.", "> Saisir un numéro de carte.",
        "Saisir un numéro compris entre 1 et 10000.", "Erreur de saisi sur une colonne ...",
        "Vérifiez la saisie de la cinquième colonne.\n"
        "Les valeurs dans cette colonne doivent être comprises entre 61 et 75",
        "Vérifiez vos saisies.\nToutes les cases doivent être remplies avant l'ajout de la carte.",
        "Vérifiez vos saisies.\n"
        "Présence de doublons dans la grille , il ne peut y avoir deux fois le même nombre"}},
      {"Eng",
       {"Manual creation of cards.", "Card number", "Name", "First name", "Take over the last name entered",
        "Take over the last first name entered",
        "Some lotto cards sold commercially have columns where all the boxes are empty.\n"
        "The software normally does not allow the entry of this type of card. However this restriction can "
        "be unlocked.\n"
        "To allow the entry of these cards, click on: Stop check empty boxes.",
        "Note", "Manually create a bingo game.", "Take over the last information entered",
        "Information user (optional)", "> Invalid number.", "> Enter a card number.",
        "Enter a number between 1 and 10000.", "Entered error on a column...",
        "Check the input of the fifth column.\nValues in this column must be between 61 and 75",
        "Check your entries.\nAll boxes must be completed before adding the card.",
        "Check your entries.\n"
        "Presence of duplicates in the grid , there cannot be the same number twice"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.langue);
    ManualGamesFolder folder(c.langue);
    folder.writeEmpty("Loto", games::gamefile::GameType::Loto);
    folder.writeEmpty("Bingo", games::gamefile::GameType::Bingo);
    QStringList shown;
    TfrmCreaMan loto(*folder.services);
    loto.Label7->setText("Loto.dat");
    loto.show();
    // Texts are collected in the order of the expected list: loto title, labels and tooltips, then
    // the notice from Button2Click, text before title.
    shown << loto.windowTitle() << loto.LblNumBox->text() << loto.LblNom->text() << loto.LblPrenom->text()
          << loto.BtnRepriseNom->toolTip() << loto.BtnReprisePrenom->toolTip();
    loto.Button2Click();
    ASSERT_EQ(notices.seen().size(), 1);
    shown << notices.seen()[0].text << notices.seen()[0].title;

    TFrmBmc bingo(*folder.services);
    bingo.Label7->setText("Bingo.dat");
    bingo.show();
    shown << bingo.windowTitle() << bingo.BtnReprisePrenom->toolTip() << bingo.GroupBoxNoms->title();
    // 20000 is above the 10000 limit, so the label reports an invalid number. The add that follows
    // asks for a card number, and its dialog gives the range.
    bingo.MemNumBox->setText("20000");
    bingo.MemNumBoxKeyUp();
    shown << bingo.LblInfosCarte->text();
    bingo.BtnAjoutNouveau->click();
    ASSERT_EQ(notices.seen().size(), 2);
    shown << bingo.LblInfosCarte->text() << notices.seen()[1].dialog.text;

    // The refusal for the fifth bingo column quotes its range, 61 to 75.
    const games::manual::Refusal column = games::manual::columnRefusal(*folder.services, Kind::Bingo, 5);
    QStringList twice = rowByRow(Kind::Bingo, bingoCells());
    twice[1] = "17";
    QStringList empty = rowByRow(Kind::Bingo, bingoCells());
    empty[3].clear();
    shown << column.title << column.text
          << games::manual::validateGrid(*folder.services, Kind::Bingo, empty)->text
          << games::manual::validateGrid(*folder.services, Kind::Bingo, twice)->text;
    EXPECT_EQ(shown, c.texts);
    notices.clear();
  }
}

// What the organiser types over a highlighted number or cell replaces it, Tab leads from the
// card number to the first cell, and cells typed and not stored are not closed away unasked:
// both entry windows, over a stored card.
TEST_F(SaisieManTest, TypingReplacesTheSelectionAndTypedCellsAreNotClosedAway) {
  for (const Kind kind : {Kind::Loto, Kind::Bingo}) {
    SCOPED_TRACE(kind == Kind::Loto ? "loto" : "bingo");
    const bool loto = kind == Kind::Loto;
    const QString name = loto ? "Par-dessus loto" : "Par-dessus bingo";
    games::manual::GameImage image = games::manual::GameImage::read(
        games.writeEmpty(name, loto ? games::gamefile::GameType::Loto : games::gamefile::GameType::Bingo));
    enterCard(image, 1, 1, loto ? lotoCells(1) : bingoCells());
    games.write(name, image.bytes());
    // Both windows propose the next free number, 2 here, since card 1 is stored.
    EcrireValeurReg(loto ? "ChkIncrtAutoYN" : "USChkIncrtAutoYN", "Y");
    std::unique_ptr<TFrmSaisieMan> window;
    if (loto)
      window = std::make_unique<TfrmCreaMan>(*games.services);
    else
      window = std::make_unique<TFrmBmc>(*games.services);
    window->Label7->setText(name + ".dat");
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // The proposed number, highlighted, is replaced by the number typed: card 1 shows.
    ASSERT_EQ(window->MemNumBox->text(), "2");
    ASSERT_EQ(QApplication::focusWidget(), window->MemNumBox);
    // The proposed 2 is highlighted, so typing 1 replaces it and loads card 1.
    QTest::keyClicks(window->MemNumBox, "1");
    EXPECT_EQ(window->MemNumBox->text(), "1");
    // Tab goes to the first cell and Enter from cell to cell, each highlighted: the card
    // typed over the loaded one is the card stored.
    QTest::keyClick(window->MemNumBox, Qt::Key_Tab);
    const QStringList typed = rowByRow(kind, loto ? lotoCells(3) : bingoCells(1));
    // Each cell is highlighted when reached, so the digits typed replace its stored value. Focus
    // goes past the bingo free centre, so the loop skips it too.
    for (std::size_t cell = 0; cell < window->Edit.size(); ++cell) {
      if (games::manual::isFreeCentre(kind, int(cell))) continue;
      ASSERT_EQ(QApplication::focusWidget(), window->Edit[cell]) << cell;
      QTest::keyClicks(window->Edit[cell], typed[int(cell)]);
      QTest::keyClick(window->Edit[cell], Qt::Key_Return);
    }
    // The second modify button writes the typed grid over card 1.
    window->BtnModifierSCND->click();
    ASSERT_TRUE(notices.seen().isEmpty()) << notices.texts().join("|").toStdString();
    EXPECT_EQ(games::manual::GameImage::read(games.path(name)).record(1).text(games::tcarte::LgnCarte),
              "00001," + QString::fromLatin1(loto ? lotoCells(3) : bingoCells(1)));

    // Backspace removes the whole highlighted number; a highlighted cell takes the digits typed.
    window->MemNumBox->setFocus();
    window->MemNumBox->setText("4722");
    window->MemNumBox->selectAll();
    // Backspace on the highlighted 4722 empties the box. 5 is a free number, so no stored card
    // loads over the cell typed next.
    QTest::keyClick(window->MemNumBox, Qt::Key_Backspace);
    EXPECT_EQ(window->MemNumBox->text(), "");
    QTest::keyClicks(window->MemNumBox, "5");
    QTest::keyClick(window->MemNumBox, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->Edit[0]);
    QTest::keyClicks(window->Edit[0], "7");
    QTest::keyClick(window->Edit[0], Qt::Key_Return);
    // Selecting the cell's 7 again and typing 3 replaces it.
    window->Edit[0]->setFocus();
    window->Edit[0]->selectAll();
    QTest::keyClicks(window->Edit[0], "3");
    EXPECT_EQ(window->Edit[0]->text(), "3");

    // Escape and the close button ask before losing the cell typed, and keep it by default.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    // With no answer scripted, the question keeps the window and the typed cell, and close()
    // reports that it did not close. After a Yes it closes.
    ASSERT_EQ(notices.seen().size(), 1);
    EXPECT_EQ(notices.seen()[0].dialog.text, games.services->text(texts::CloseLosingTypedCellsQuestion));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->close());
    EXPECT_EQ(window->Edit[0]->text(), "3");
    notices.answer(platform::mrYes);
    EXPECT_TRUE(window->close());
    notices.clear();

    // With nothing typed since the card was stored or loaded, Escape closes at once.
    window->show();
    // Typing 1 reloads stored card 1, so nothing typed is pending and Escape closes without
    // asking.
    QTest::keyClicks(window->MemNumBox, "1");
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(notices.seen().isEmpty()) << notices.texts().join("|").toStdString();
  }
}
