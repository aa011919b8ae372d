#include "sales/windows/VteDir.h"
#include "HolderInputs.h"
#include "SalesGame.h"
#include "printing/CardStyles.h"
#include "printing/windows/ImpMain.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "support/FreshSettings.h"
#include "support/InjectedWriteFailure.h"
#include "support/PageOps.h"
#include "support/ReaderKeys.h"
#include "support/RecordingNotices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>

using games::tcarte::Nom;

namespace {

// The direct-sale window over a games folder holding Loto.dat, whose cards 1..n are in
// the given states; print jobs are recorded instead of shown.
struct Sale {
  // `bingo` makes the game a 75-ball one, its cards 5 x 5.
  explicit Sale(const QString& states, const QString& infImp = "A", bool bingo = false)
      : game(states, "A", {}, services.gamesFolder()) {
    if (bingo) makeBingo();
    clearSettings();
    EcrireValeurReg("LocaAppCart", services.gamesFolder());
    EcrireValeurReg("InfImp", infImp);
    services.Utils_Code_Barre_YN = "N"; // a test that scans opens a window of its own
    form.presentPrint = [this](TMainForm& window, sales::PrintMode mode) {
      modes.append(mode);
      pages.append(window.document().pageCount());
      const platform::PageDocument& doc = window.document();
      for (const platform::PageOp& op : ops(doc, 0, platform::PageOp::TextInRect))
        fonts.insert(doc.style(op.style).font.family);
      for (const platform::PageOp& op : ops(doc, 0, platform::PageOp::Rectangle))
        fills.insert(doc.style(op.style).brush.rgb());
    };
    form.show();
  }
  void makeBingo() {
    std::vector<platform::Record> records = *game.file().readAll();
    records[0].setText(games::tcarte::DispC, u"US");
    for (int n = 1; n < static_cast<int>(records.size()); ++n)
      records[n].setText(games::tcarte::LgnCarte, cardLine(n, 5, 5, [](int r, int c) {
                           return r == 2 && c == 2 ? games::gamefile::kFree : 15 * c + r + 1;
                         }));
    game.file().create(records);
  }
  void sell(const QString& quantity) {
    form.Edit9->setText(quantity);
    form.Button1Click();
  }

  TempFolder home;
  ShellServices services{"Eng", "ZWK", home.path()};
  SalesGame game;
  TfrmVDir form{services};
  QList<sales::PrintMode> modes;
  QList<int> pages;
  QSet<QString> fonts; // of the texts on the first page printed
  QSet<QRgb> fills;    // of its rectangles
};

} // namespace

TEST(VteDirTest, OpeningWritesEveryOptionBackWithItsDefault) {
  RecordingNotices notices;
  Sale s("DD", "");
  EXPECT_EQ(LireValeurReg("ActivTit"), "N");
  EXPECT_EQ(LireValeurReg("ActivPrix"), "N");
  EXPECT_EQ(LireValeurReg("InfCompA"), "N");
  EXPECT_EQ(LireValeurReg("InfImp"), "D");
  EXPECT_EQ(LireValeurReg("DdeImp"), "O");
  EXPECT_TRUE(s.form.RbtStylePerso->isChecked());
  EXPECT_EQ(s.form.CbxStylePreDef->count(), 61);
  EXPECT_FALSE(s.form.Edit1->isEnabled());
}

TEST(VteDirTest, ASaleWritesTheCardsAndPrintsThemInSaleOrder) {
  RecordingNotices notices;
  Sale s("JDDD");
  s.form.holderPanel.edit(&sales::Holder::Nom)->setText("Martin");
  s.form.holderPanel.edit(&sales::Holder::Tel)->setText("0472000000");
  s.sell("2");
  EXPECT_EQ(s.game.state(2), "J");
  EXPECT_EQ(s.game.state(3), "J");
  EXPECT_EQ(s.game.state(4), "D");
  EXPECT_EQ(s.game.text(3, Nom), "Martin");
  EXPECT_EQ(s.game.text(3, games::tcarte::Tel), "0472000000");
  EXPECT_EQ(notices.texts(), QStringList{"Successfully registered."});
  ASSERT_EQ(s.modes, QList<sales::PrintMode>{sales::PrintMode::Preview});
  EXPECT_EQ(s.pages, QList<int>{1});
  EXPECT_TRUE(
      s.form.holderPanel.edit(&sales::Holder::Nom)->text().isEmpty()); // inputs emptied after the sale
  EXPECT_EQ(s.form.Edit9->text(), "0");
}

TEST(VteDirTest, AskingAnsweredNoOrNeverPrintsNothingButTheSaleStays) {
  RecordingNotices notices;
  Sale asked("DD", "D");
  notices.answer(platform::mrOk);
  notices.answer(platform::mrNo);
  asked.sell("1");
  EXPECT_EQ(asked.game.state(1), "J");
  EXPECT_TRUE(asked.modes.isEmpty());
  EXPECT_EQ(notices.texts().last(), "Are you sure you want to print cards ?");

  Sale never("DD", "J");
  never.sell("1");
  EXPECT_EQ(never.game.state(1), "J");
  EXPECT_TRUE(never.modes.isEmpty());
  EXPECT_TRUE(never.form.RadioButton7->isChecked());
}

// The organiser is told how many cards are left for sale, not how many records the file has.
TEST(VteDirTest, ASaleLargerThanTheCardsForSaleSaysHowManyRemain) {
  RecordingNotices notices;
  Sale s("DJDE");
  const QByteArray before = s.game.bytes();
  s.sell("3");
  EXPECT_EQ(s.game.bytes(), before);
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_TRUE(notices.seen()[0].text.contains("(2) of available")) << notices.seen()[0].text.toStdString();
  EXPECT_TRUE(s.modes.isEmpty());
}

TEST(VteDirTest, ChecksBeforeTheSaleRefuseWithoutWriting) {
  RecordingNotices notices;
  Sale s("DD");
  const QByteArray before = s.game.bytes();
  s.sell("");
  s.sell("0");
  s.form.RadioButton1->setChecked(true); // the buyer's name is required
  s.sell("1");
  EXPECT_EQ(notices.texts(),
            (QStringList{"Specify a quantity to create.", "Please, Zero or negative unit are not allowed.",
                         "Please, assign the recipient player or deactivate this option."}));
  EXPECT_EQ(s.game.bytes(), before);
}

TEST(VteDirTest, ThePriceIsTheUnitPriceTimesTheQuantity) {
  RecordingNotices notices;
  Sale s("DDDD");
  s.form.RadioButton3->setChecked(true);
  ASSERT_TRUE(s.form.Edit1->isEnabled());
  s.form.Edit1->clear();
  QTest::keyClicks(s.form.Edit1, "2.5x");
  EXPECT_EQ(s.form.Edit1->text(), "2,5");
  s.form.Edit1OnExit();
  EXPECT_EQ(LireValeurReg("InfoPrix"), "2,50");
  s.form.Edit9->clear();
  QTest::keyClicks(s.form.Edit9, "3a");
  EXPECT_EQ(s.form.Edit9->text(), "3");
  EXPECT_EQ(s.form.Label10->text(), "7,50 £ or $");
  // The total follows the unit price as well as the quantity.
  s.form.Edit1->clear();
  QTest::keyClicks(s.form.Edit1, "2");
  EXPECT_EQ(s.form.Label10->text(), "6,00 £ or $");
  // A price highlighted is replaced by what is typed, its comma too.
  s.form.Edit1->setText("2,50");
  s.form.Edit1->selectAll();
  QTest::keyClicks(s.form.Edit1, ".5");
  EXPECT_EQ(s.form.Edit1->text(), "0,5");
}

// A sale in a predefined style prints through the styled layout of its game's kind: three
// 90-ball cards or four 75-ball cards to a page, in the style's font and card colour.
TEST(VteDirTest, ASaleInAPredefinedStylePrintsInThatStyle) {
  const struct {
    bool bingo;
    int entry;
    int pages; // for four cards
  } cases[] = {{false, 12, 2}, {true, 27, 1}, {true, 34, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    RecordingNotices notices;
    Sale s("DDDDD", "A", c.bingo);
    ASSERT_EQ(s.form.LblTp->text() == "US", c.bingo);
    s.form.RbtStylePreDef->setChecked(true);
    s.form.CbxStylePreDef->setCurrentIndex(c.entry);
    s.sell("4");
    ASSERT_EQ(s.game.state(4), "J");
    const CardStyle& style = StylesPreDef()[c.entry];
    EXPECT_EQ(s.pages, QList<int>{c.pages});
    EXPECT_TRUE(s.fonts.contains(style.NmPl));
    EXPECT_TRUE(s.fills.contains(style.Ccl.rgb()));
  }
}

// The next buyer starts afresh: no coupon, no coupon texts, whatever the previous sale had.
TEST(VteDirTest, TheCouponAndItsTextsDoNotPassToTheNextBuyer) {
  using namespace games::tcarte;
  RecordingNotices notices;
  Sale s("DDD", "J");
  s.form.RadioButton9->setChecked(true); // the card texts are written
  s.form.CheckBox2->click();
  s.form.Memo3->setText("Tombola");
  s.form.Memo4->setText("Table 4");
  s.sell("1");
  ASSERT_EQ(s.game.text(1, Coupon), "C");
  EXPECT_EQ(s.game.text(1, InfMA), "Tombola          ");
  EXPECT_FALSE(s.form.CheckBox2->isChecked());
  EXPECT_TRUE(s.form.Memo3->text().isEmpty());
  EXPECT_TRUE(s.form.Memo4->text().isEmpty());

  s.sell("1");
  EXPECT_EQ(s.game.text(2, Coupon), "N");
  EXPECT_EQ(s.game.text(2, InfMA), QString(17, u' '));
  EXPECT_EQ(s.game.text(2, InfMB), QString(17, u' '));
}

// Keys that change nothing (a selection, a caret move, the release of the Escape that
// closed the print preview) raise no message, nor do digits as they are typed: the quantity
// is checked by Enter, which then moves on.
TEST(VteDirTest, TheQuantityIsCheckedByEnter) {
  RecordingNotices notices;
  Sale s("DD");
  s.form.activateWindow();
  ASSERT_EQ(s.form.Edit9->text(), "0");
  QTest::keyClick(s.form.Edit9, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(s.form.Edit9, Qt::Key_End);
  QTest::keyRelease(s.form.Edit9, Qt::Key_Escape);
  s.form.Edit9->clear();
  QTest::keyClicks(s.form.Edit9, "0");
  EXPECT_TRUE(notices.texts().isEmpty()) << notices.texts().join("|").toStdString();
  EXPECT_EQ(s.form.Edit9->text(), "0");

  QTest::keyClick(s.form.Edit9, Qt::Key_Return);
  EXPECT_EQ(notices.texts(), QStringList{"Please, Zero or negative unit are not allowed."});
  EXPECT_EQ(s.form.Edit9->palette().color(QPalette::Base), QColor(Qt::red));
  notices.clear();
  s.form.Edit9->setText("12,0");
  QTest::keyClick(s.form.Edit9, Qt::Key_Return);
  EXPECT_TRUE(notices.texts().isEmpty());
  EXPECT_EQ(s.form.Edit9->text(), "12");
  EXPECT_NE(s.form.focusWidget(), s.form.Edit9);
}

// A reader's codes, of this game or another, typed into the quantity or the unit price, in
// one burst or with a pause inside: each is taken back out of the field, another game's
// says so, and no Enter of either presses "<< Validate >>".
TEST(VteDirTest, ScannedCodesAreNeverAQuantityNorAPrice) {
  const QString another = "This card belongs to another game: it is not taken into account.";
  const struct {
    const char* gameCode;
    QStringList chunks; // typed one after the other, a pause between them
    int notices;
  } cases[] = {{"1234567", {"1234567000428\r1234567000152\r"}, 0},
               {"0234567", {"0234567000122\r"}, 0}, // its "0" is no quantity either
               {"1234567", {"7654321000428\r7654321000435\r"}, 2},
               {"1234567", {"0123", "456007000\r"}, 1}};
  for (const auto& c : cases) {
    for (const bool intoPrice : {false, true}) {
      SCOPED_TRACE(c.chunks.join("|").toStdString() + (intoPrice ? " into the price" : " into the quantity"));
      RecordingNotices notices;
      Sale s("DDDD");
      std::vector<platform::Record> records = *s.game.file().readAll();
      records[0].setText(games::tcarte::InfMB, QString::fromLatin1(c.gameCode));
      s.game.file().create(records);
      s.services.Utils_Code_Barre_YN = "Y";
      EcrireValeurReg("ActivPrix", "O");
      EcrireValeurReg("InfoPrix", "2,00");
      TfrmVDir form(s.services);
      form.show();
      form.activateWindow();
      QLineEdit* field = intoPrice ? form.Edit1 : form.Edit9;
      form.Edit9->setText("2");
      field->setFocus();
      const QByteArray before = s.game.bytes();
      for (const QString& chunk : c.chunks) {
        typeAsReader(form, chunk);
        QTest::qWait(300); // a loaded laptop's pause inside a scan
      }
      EXPECT_EQ(form.Edit9->text(), "2");
      EXPECT_EQ(form.Edit1->text(), "2,00");
      EXPECT_EQ(form.Label10->text(), "4,00 £ or $");
      EXPECT_EQ(s.game.bytes(), before);
      EXPECT_EQ(notices.texts(), QStringList(c.notices, another));
    }
  }
}

// More cards than one buyer takes: the sale waits for the operator's Yes.
TEST(VteDirTest, ALargeSaleIsAskedFirst) {
  RecordingNotices notices;
  Sale s(QString(120, u'D'), "J");
  notices.answer(platform::mrNo);
  const QByteArray before = s.game.bytes();
  s.sell("100");
  EXPECT_EQ(s.game.bytes(), before);
  ASSERT_EQ(notices.texts().size(), 1);
  EXPECT_EQ(notices.texts()[0], "100 cards are about to be sold to one buyer. Do you confirm this sale?");
  EXPECT_EQ(notices.seen()[0].dialog.defaultButton, platform::mbNo); // a reader's Enter sells nothing

  notices.clear();
  notices.answer(platform::mrYes);
  s.sell("100");
  EXPECT_EQ(s.game.state(100), "J");
  EXPECT_EQ(s.game.state(101), "D");

  notices.clear();
  s.sell("19"); // a usual sale asks nothing
  EXPECT_EQ(s.game.state(119), "J");
  EXPECT_EQ(notices.texts(), QStringList{"Successfully registered."});
}

TEST(VteDirTest, AFailedWriteSaysSoWithItsCauseAndSellsNothing) {
  RecordingNotices notices;
  Sale s("DD");
  const QByteArray before = s.game.bytes();
  {
    InjectedWriteFailure full(ENOSPC);
    s.sell("1");
  }
  EXPECT_EQ(s.game.bytes(), before);
  ASSERT_EQ(notices.texts().size(), 1);
  EXPECT_TRUE(
      notices.texts()[0].startsWith("The game file could not be written; no card was changed.\nCause: "))
      << notices.texts()[0].toStdString();
}

// Each buyer input reaches the card's field of its row, with the field's room.
TEST(VteDirTest, EachBuyerInputReachesItsFieldOfTheCard) {
  RecordingNotices notices;
  Sale s("D");
  holderinputs::typeEveryField(s.form.holderPanel.edits);
  s.sell("1");
  ASSERT_EQ(s.game.state(1), "J");
  holderinputs::expectEveryField(s.game, 1);
}
