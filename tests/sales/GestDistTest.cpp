#include "sales/windows/GestDist.h"
#include "HolderInputs.h"
#include "SalesGame.h"
#include "platform/windows/BarcodeWedge.h"
#include "sales/PlayersBase.h"
#include "sales/windows/GesBas.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "support/EnterWalk.h"
#include "support/FreshSettings.h"
#include "support/InjectedWriteFailure.h"
#include "support/ReaderKeys.h"
#include "support/RecordingNotices.h"
#include "texts/Common.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cerrno>

using games::tcarte::EtatCarte;
using games::tcarte::Nom;

namespace {

// The distribution window over a games folder holding one game, Loto.dat, with cards 1..n
// in the given states and the bar-code identifier 1234567.
struct Distribution {
  explicit Distribution(const QString& states) : game(states, "A", {}, services.gamesFolder()) {
    clearSettings();
    EcrireValeurReg("LocaAppCart", services.gamesFolder());
    services.Utils_Code_Barre_YN = "N"; // a test that scans opens a window of its own
    form.show();
    form.activateWindow();
  }
  void select(const QString& series) {
    form.Edit11->setText(series);
    form.VerActSL();
  }
  QString addressFolder() const { return services.fullPath(services.STR_CHEM_ADRESSES_SL); }

  TempFolder home;
  ShellServices services{"Eng", "ZWK", home.path()};
  SalesGame game;
  TfrmGestDist form{services};
};

} // namespace

// Enter in the distribution window clicks a button only where the button has the focus, and
// moves the focus on from the card-selection fields.
TEST(GestDistTest, EnterActsOnTheFocusedControlOnly) {
  RecordingNotices notices;
  Distribution d("EEJEE");
  const QList<EnterStep> steps = enterWalk(d.form);
  EXPECT_EQ(enterFaults(steps), QStringList());
  // The three card-selection fields move the focus on, the last to the button beside them.
  QStringList moves;
  for (const EnterStep& step : steps)
    if (!step.focusTo.isEmpty()) moves << step.row();
  EXPECT_EQ(moves, QStringList({"QLineEdit > -; focus > QLineEdit", "QLineEdit > -; focus > QLineEdit",
                                "QLineEdit > -; focus > QPushButton \"Help\""}));
}

TEST(GestDistTest, ValidatingGivesTheSelectedCardsTheirHolderAndSaysSoOnlyWhenWritten) {
  RecordingNotices notices;
  Distribution d("EEJEE");
  ASSERT_EQ(d.form.ListBox1->count(), 4);
  d.select("1.3-4");
  EXPECT_EQ(d.form.GBL->title(), "List > 2 Selected card(s).");
  d.form.holderPanel.edit(&sales::Holder::Nom)->setText("Martin");
  d.form.holderPanel.edit(&sales::Holder::Ville)->setText("Lyon");
  d.form.ListBox1->item(1)->setData(Qt::UserRole, "untouched"); // "00002"
  d.form.Button3Click();
  EXPECT_EQ(d.game.state(1), "J");
  EXPECT_EQ(d.game.text(4, games::tcarte::Ville), "Lyon");
  EXPECT_EQ(d.game.state(3), "J");
  EXPECT_EQ(d.game.text(3, Nom), "Ancien"); // not selected: its list did not show it
  ASSERT_FALSE(notices.seen().isEmpty());
  EXPECT_EQ(notices.seen().last().text, "Modification successfully");
  ASSERT_EQ(d.form.ListBox1->count(), 2);
  // Only the rows of the cards given out went; the others were not made anew.
  EXPECT_EQ(d.form.ListBox1->item(0)->data(Qt::UserRole), "untouched");
  EXPECT_EQ(d.form.ListBox1->item(1)->text(), "00005");
  EXPECT_EQ(d.form.GBL->title(), "List > 0 Selected card(s).");
  EXPECT_TRUE(d.form.holderPanel.edit(&sales::Holder::Nom)->text().isEmpty());

  // Every held card answered No: nothing changed, so no success box.
  d.form.RadioButton3->click();
  d.select("1-4");
  d.form.holderPanel.edit(&sales::Holder::Nom)->setText("Dupont");
  notices.clear();
  notices.answer(platform::mrNo);
  notices.answer(platform::mrNo);
  notices.answer(platform::mrNo);
  const QByteArray before = d.game.bytes();
  d.form.Button3Click();
  EXPECT_EQ(notices.seen().size(), 3) << notices.texts().join("|").toStdString();
  EXPECT_TRUE(notices.seen().first().text.startsWith("From the list, one card is attribute to :Martin"));
  EXPECT_EQ(d.game.bytes(), before);
}

TEST(GestDistTest, CancellingADistributionEmptiesTheHolderWithoutQuestion) {
  RecordingNotices notices;
  Distribution d("JJE");
  d.form.RadioButton3->click();
  EXPECT_TRUE(d.form.Button1->isVisible());
  ASSERT_EQ(d.form.ListBox1->count(), 2);
  d.select("2");
  d.form.Button1->click();
  EXPECT_EQ(d.game.state(2), "E");
  EXPECT_EQ(d.game.text(2, Nom), "");
  EXPECT_EQ(d.game.state(1), "J");
  EXPECT_EQ(notices.texts(), QStringList{"Modification successfully"});
  EXPECT_TRUE(d.form.RadioButton4->isChecked());
  EXPECT_FALSE(d.form.Button1->isVisible());
}

TEST(GestDistTest, RefusedValidationsWriteNothing) {
  RecordingNotices notices;
  Distribution d("EE");
  const QByteArray before = d.game.bytes();
  d.select("1");
  d.form.Button3Click(); // no name
  d.form.holderPanel.edit(&sales::Holder::Nom)->setText("Martin");
  d.form.RadioButton1->setChecked(true);
  d.form.Button3Click(); // add to a base, none chosen
  d.select("");
  d.form.ListBox1->clearSelection();
  d.form.RadioButton2->setChecked(true);
  d.form.Button3Click(); // nothing selected
  EXPECT_EQ(notices.texts(),
            (QStringList{"Please, enter a first name (card owner).",
                         "Please, choose a database to add this player.\nChoose or create a "
                         "database or deactivate this option.",
                         "No card selection.\nPlease, select one or more cards. You must make a "
                         "selection from the list."}));
  EXPECT_EQ(d.game.bytes(), before);
}

TEST(GestDistTest, AFailedWriteIsReportedWithItsCauseAndNotAsASuccess) {
  RecordingNotices notices;
  Distribution d("EE");
  const QByteArray before = d.game.bytes();
  d.select("1-2");
  d.form.holderPanel.edit(&sales::Holder::Nom)->setText("Martin");
  {
    InjectedWriteFailure full(ENOSPC);
    d.form.Button3Click();
  }
  EXPECT_EQ(d.game.bytes(), before);
  ASSERT_EQ(notices.seen().size(), 1) << notices.texts().join("|").toStdString();
  EXPECT_TRUE(
      notices.seen()[0].text.startsWith("The game file could not be written; no card was changed.\n"));
  EXPECT_TRUE(notices.seen()[0].text.contains("Cause")) << notices.seen()[0].text.toStdString();
  EXPECT_EQ(d.form.holderPanel.edit(&sales::Holder::Nom)->text(), "Martin"); // kept for another try
}

TEST(GestDistTest, AScannedCardJoinsTheSelectionAndAssignsWhenValidated) {
  RecordingNotices notices;
  Distribution d("EEEEEEEEEEEE");
  d.services.Utils_Code_Barre_YN = "Y";
  TfrmGestDist form(d.services);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(form.wedge());
  form.holderPanel.edit(&sales::Holder::Nom)->setFocus();
  QTest::keyClicks(form.holderPanel.edit(&sales::Holder::Nom), "Martin");
  typeAsReader(form, "1234567000121\r");
  EXPECT_EQ(form.holderPanel.edit(&sales::Holder::Nom)->text(),
            "Martin"); // the scan's digits went to the spare field
  EXPECT_EQ(form.Edit11->text(), "00012");
  ASSERT_EQ(form.selectedCards(), QStringList{"00012"});
  typeAsReader(form, "1234567000039\r");
  EXPECT_EQ(form.selectedCards(), (QStringList{"00003", "00012"}));
  EXPECT_TRUE(notices.seen().isEmpty()) << notices.texts().join("|").toStdString();
  // Another game's card selects nothing; read into the interval it leaves no digit behind and
  // says so, read into the name it stays as typed there, unsaid.
  form.Edit11->setFocus();
  typeAsReader(form, "7654321000428\r");
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Edit11->text(), "00012,00003");
  EXPECT_EQ(notices.texts(), QStringList{"This card belongs to another game: it is not taken into account."});
  notices.clear();
  form.holderPanel.edit(&sales::Holder::Nom)->clear();
  form.holderPanel.edit(&sales::Holder::Nom)->setFocus();
  typeAsReader(form, "7654321000428\r");
  QCoreApplication::processEvents();
  EXPECT_EQ(form.holderPanel.edit(&sales::Holder::Nom)->text(), "7654321000428");
  EXPECT_TRUE(notices.texts().isEmpty()) << notices.texts().join("|").toStdString();
  EXPECT_EQ(form.selectedCards(), (QStringList{"00003", "00012"}));
  form.holderPanel.edit(&sales::Holder::Nom)->setText("Martin");
  form.Button3->click();
  EXPECT_EQ(d.game.state(12), "J");
  EXPECT_EQ(d.game.text(3, Nom), "Martin");
  EXPECT_EQ(d.game.state(4), "E");
}

// Another game's code read into the first-number field selects cards as its digits arrive
// ("0123456007000" typed whole selects card 1234, after "1" card 1012); taken back out, it
// leaves the selection and its count as they were, with what the person typed there before,
// even when that key comes up only after the code's first went down.
TEST(GestDistTest, AnotherGamesCodeInTheFirstNumberLeavesTheSelectionAsItWas) {
  const QString code = "0123456007000\r";
  const struct {
    const char* typed;
    bool releasedLate;
    QStringList selected;
  } cases[] = {{"", false, {"00003", "00005"}},
               {"1", false, {"00001", "00003", "00005"}},
               {"1", true, {"00001", "00003", "00005"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.releasedLate ? " released late" : ""));
    RecordingNotices notices;
    Distribution d(QString(1300, u'E'));
    d.services.Utils_Code_Barre_YN = "Y";
    TfrmGestDist form(d.services);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(form.wedge());
    form.Edit11->setFocus();
    typeAsReader(form, "3,5");
    form.Edit1->setFocus();
    if (c.releasedLate) {
      sendKey(form, QEvent::KeyPress, u'1');
      sendKey(form, QEvent::KeyPress, code[0]);
      sendKey(form, QEvent::KeyRelease, u'1');
      sendKey(form, QEvent::KeyRelease, code[0]);
      typeAsReader(form, code.mid(1));
    } else {
      typeAsReader(form, c.typed);
      ASSERT_EQ(form.GBL->title(), QString("List > %1 Selected card(s).").arg(c.selected.size()));
      typeAsReader(form, code);
    }
    EXPECT_EQ(form.Edit1->text(), c.typed);
    EXPECT_EQ(form.selectedCards(), c.selected);
    EXPECT_EQ(form.GBL->title(), QString("List > %1 Selected card(s).").arg(c.selected.size()));
  }
}

TEST(GestDistTest, PlayersOfTheChosenBaseFillTheHolderAndTheNewHolderIsAdded) {
  RecordingNotices notices;
  Distribution d("EEE");
  QDir().mkpath(d.addressFolder());
  const QString base = d.addressFolder() + "Club.dat";
  ASSERT_TRUE(sales::playersbase::writeBase(
                  base, {{0, {.Nom = "Zola", .Prenom = "Emile", .Ville = "Paris"}},
                         {0, {.Nom = "Dupont", .Prenom = "Marc", .CP = "75001", .Ville = "Paris"}}})
                  .ok());
  d.form.Label10->setText("Club.dat");
  d.form.MajLWB();
  ASSERT_EQ(d.form.ListView1->topLevelItemCount(), 2);
  const QTreeWidgetItem* header = d.form.ListView1->headerItem();
  EXPECT_EQ(header->text(0), "Lastname");
  EXPECT_EQ(header->text(1), "Firstname");
  EXPECT_EQ(d.form.ListView1->topLevelItem(0)->text(0), "Dupont"); // sorted by name
  EXPECT_TRUE(d.form.ListView1->isColumnHidden(2));

  QTest::keyClicks(d.form.Edit9, "zo");
  ASSERT_TRUE(d.form.ListView1->currentItem());
  EXPECT_EQ(d.form.ListView1->currentItem()->text(0), "Zola");
  d.form.clicLW();
  EXPECT_EQ(d.form.holderPanel.edit(&sales::Holder::Prenom)->text(), "Emile");
  EXPECT_EQ(d.form.holderPanel.edit(&sales::Holder::Ville)->text(), "Paris");

  d.select("2");
  d.form.RadioButton1->setChecked(true);
  d.form.Button3Click();
  EXPECT_EQ(d.game.text(2, Nom), "Zola");
  std::vector<sales::playersbase::Player> players;
  ASSERT_TRUE(sales::playersbase::readPlayers(base, players).ok());
  ASSERT_EQ(players.size(), 3u);
  EXPECT_EQ(players[2].ID, 2);
  EXPECT_EQ(players[2].holder.Nom, "Zola");
  EXPECT_EQ(d.form.ListView1->topLevelItemCount(), 3);
}

// A base that refuses the new player: the cards stay distributed, and one message says so
// with the reason, in place of the success.
TEST(GestDistTest, APlayerTheBaseRefusesIsOneMessageSayingTheCardsWereSaved) {
  RecordingNotices notices;
  Distribution d("EE");
  QDir().mkpath(d.addressFolder());
  const QString base = d.addressFolder() + "Club.dat";
  QFile damaged(base);
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("not a base");
  damaged.close();
  d.form.Label10->setText("Club.dat");
  d.select("2");
  d.form.holderPanel.edit(&sales::Holder::Nom)->setText("Martin");
  d.form.RadioButton1->setChecked(true);
  d.form.Button3Click();
  EXPECT_EQ(d.game.state(2), "J");
  EXPECT_EQ(notices.texts(),
            QStringList{"The cards were saved, but the player was not added to the players "
                        "database.\nThis file is not a players database, or it is incomplete; "
                        "it was left unchanged."});
  EXPECT_EQ(TempFolder::read(base), "not a base");
}

// The caption counts the cards selected whatever changed the selection: a series that selects
// nothing (a card given out already, a number the game lacks) empties it and says 0.
TEST(GestDistTest, TheCountIsThatOfTheCardsSelectedWhateverEmptiedTheSelection) {
  RecordingNotices notices;
  Distribution d("EEJEE");
  for (const QString& nothing : {QString("3"), QString("9999")}) {
    SCOPED_TRACE(nothing.toStdString());
    d.select("1-2");
    ASSERT_EQ(d.form.GBL->title(), "List > 2 Selected card(s).");
    d.select(nothing);
    EXPECT_TRUE(d.form.ListBox1->selectedItems().isEmpty());
    EXPECT_EQ(d.form.GBL->title(), "List > 0 Selected card(s).");
  }
}

TEST(GesBasTest, CreatesSelectsAndDeletesBases) {
  RecordingNotices notices;
  TempFolder home;
  ShellServices services{"Eng", "ZWK", home.path()};
  const QString folder = services.fullPath(services.STR_CHEM_ADRESSES_SL);
  QDir().mkpath(folder);
  TfrmGesBAs bases(services);
  bases.Edit1->setText("  Club: A/B ");
  bases.Button1Click();
  EXPECT_TRUE(QFileInfo::exists(folder + "Club- A-B.dat"));
  EXPECT_EQ(TempFolder::read(folder + "Club- A-B.dat").size(), 0);
  bases.Edit1->setText("   ");
  bases.Button1Click();
  bases.Edit1->setText("Club: A/B");
  bases.Button1Click(); // already there
  bases.Edit1->setText("CLUB: a/b");
  bases.Button1Click(); // the same name to the organiser
  EXPECT_EQ(notices.texts().size(), 3);
  EXPECT_EQ(notices.texts()[1], notices.texts()[2]);
  for (const QString& unfit : {QString(".."), QString("Club\tB")}) {
    bases.Edit1->setText(unfit);
    bases.Button1Click();
  }
  EXPECT_EQ(notices.texts().mid(3), QStringList({services.text(texts::FileNameOnlyDots),
                                                 services.text(texts::FileNameHasControlCharacter)}));
  ASSERT_EQ(bases.ListBox1->count(), 1);

  bases.ListBox1->setCurrentRow(0);
  bases.Button3Click();
  EXPECT_EQ(bases.selectedBase(), "Club- A-B.dat");

  notices.answer(platform::mrYes);
  bases.ListBox1->setCurrentRow(0);
  bases.Button2Click();
  EXPECT_FALSE(QFileInfo::exists(folder + "Club- A-B.dat"));
  EXPECT_EQ(bases.ListBox1->count(), 0);
}

// Each participant input reaches the card's field of its row, with the field's room.
TEST(GestDistTest, EachParticipantInputReachesItsFieldOfTheCard) {
  RecordingNotices notices;
  Distribution d("E");
  d.select("1");
  holderinputs::typeEveryField(d.form.holderPanel.edits);
  d.form.Button3Click();
  ASSERT_EQ(d.game.state(1), "J");
  holderinputs::expectEveryField(d.game, 1);
}
