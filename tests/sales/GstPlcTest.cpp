/*
 * Drives the sheet-distribution window TfrmGstPlc through its buttons, then checks the game file
 * it writes, the pages it prints and the notices it raises. The Sheets fixture writes a game into
 * the services' games folder and points the "LocaAppCart" setting there. It also swaps the print
 * preview for a hook that records each document's page count, then shows the form.
 * RecordingNotices, created first in each test, supplies the answers to the window's questions.
 */
#include "HolderInputs.h"
#include "SalesGame.h"
#include "printing/windows/ImpMain.h"
#include "sales/windows/frmGestPlc.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <gtest/gtest.h>

using games::tcarte::Nom;

namespace {

// Cards 1 and 2, then three sheets: the second has a card in play.
struct Sheets {
  // Members are built in declaration order, so services exists before game reads its folder, and
  // the form is built before this body clears and writes the settings.
  explicit Sheets(const QString& sheetStates = "DDDDDD"
                                               "DDJDDD"
                                               "EEEEEE")
      : game("DD", "A", sheetStates, services.gamesFolder()) {
    clearSettings();
    EcrireValeurReg("LocaAppCart", services.gamesFolder());
    form.presentPrint = [this](TMainForm& window) { pages.append(window.document().pageCount()); };
    form.show();
  }
  void choose(QListWidget* list, const QStringList& sheets) {
    for (const QString& sheet : sheets)
      list->findItems(sheet, Qt::MatchExactly).front()->setSelected(true);
  }
  TempFolder home;
  ShellServices services{"Eng", "ZWK", home.path()};
  SalesGame game;
  TfrmGstPlc form{services};
  QList<int> pages;
};

} // namespace

TEST(GstPlcTest, DistributingSheetsWritesTheirSixCardsAndPrintsThemWhenAsked) {
  RecordingNotices notices;
  Sheets s;
  // Sheets 001 and 003 have no card in play and are listed as available; 002, with its J card, is
  // listed as distributed.
  ASSERT_EQ(s.form.ListBox1->count(), 2);
  ASSERT_EQ(s.form.ListBox2->count(), 1);
  s.choose(s.form.ListBox1, {"003", "001"});
  s.form.holderPanel.edit(&sales::Holder::Nom)->setText("Martin");
  s.form.RbtnInfoCarteOUI->setChecked(true);
  s.form.Memo1->setText("Club");
  notices.answer(platform::mrYes);
  s.form.Button1Click();
  // Sheet 001 starts at card 10001 and sheet 003 spans 10013 to 10018; twelve cards at six a page
  // give the two pages expected below.
  EXPECT_EQ(s.game.state(10001), "J");
  EXPECT_EQ(s.game.text(10018, Nom), "Martin");
  EXPECT_EQ(s.game.text(10013, games::tcarte::InfA), QString("Club").leftJustified(70));
  EXPECT_EQ(s.pages, QList<int>{2}); // six cards a page
  EXPECT_EQ(notices.texts().last(), "Records saved");
  EXPECT_EQ(s.form.ListBox1->count(), 0);
  EXPECT_EQ(s.form.ListBox2->count(), 3);
  EXPECT_TRUE(s.form.holderPanel.edit(&sales::Holder::Nom)->text().isEmpty());
}

TEST(GstPlcTest, CancelWritesNothingAndKeepsTheHolder) {
  RecordingNotices notices;
  Sheets s;
  const QByteArray before = s.game.bytes();
  s.choose(s.form.ListBox1, {"001"});
  s.form.holderPanel.edit(&sales::Holder::Nom)->setText("Martin");
  notices.answer(platform::mrCancel);
  s.form.Button1Click();
  EXPECT_EQ(s.game.bytes(), before);
  EXPECT_EQ(s.form.holderPanel.edit(&sales::Holder::Nom)->text(), "Martin");
  EXPECT_EQ(notices.texts().last(), "Operation cancelled");
  EXPECT_TRUE(s.pages.isEmpty());
}

TEST(GstPlcTest, ExcludingSaysSoOnlyWhenACardCameOutOfPlay) {
  RecordingNotices notices;
  Sheets s("DDDDDD"
           "ZZZZZZ");
  s.form.RadioButton2->click();
  ASSERT_EQ(s.form.ListBox2->count(), 1);
  s.choose(s.form.ListBox2, {"002"});
  notices.answer(platform::mrYes);
  const QByteArray before = s.game.bytes();
  s.form.Button3Click();
  EXPECT_EQ(s.game.bytes(), before); // empty slots stay as they are
  // Sheet 002 holds no card in play, so the exclusion may raise only one notice; when this fails,
  // the message joins every text seen.
  EXPECT_EQ(notices.seen().size(), 1) << notices.texts().join("|").toStdString();
}

TEST(GstPlcTest, AGameWithoutSheetsIsSaidAndTheWindowCloses) {
  RecordingNotices notices;
  Sheets s("");
  EXPECT_TRUE(notices.texts().value(0).startsWith("Note: This file is from an old version"));
  // Visibility is checked only after pending events have been processed.
  QCoreApplication::processEvents();
  EXPECT_FALSE(s.form.isVisible());
}

// Each participant input reaches the card's field of its row, with the field's room.
TEST(GstPlcTest, EachParticipantInputReachesItsFieldOfTheCards) {
  RecordingNotices notices;
  Sheets s;
  s.choose(s.form.ListBox1, {"001"});
  holderinputs::typeEveryField(s.form.holderPanel.edits);
  // Answering No still lets the distribution write, as the state check shows; the helper then
  // expects every input, cut to its field's room, on the sheet's first card.
  notices.answer(platform::mrNo);
  s.form.Button1Click();
  ASSERT_EQ(s.game.state(10001), "J");
  holderinputs::expectEveryField(s.game, 10001);
}
