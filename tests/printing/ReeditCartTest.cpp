/*
 * Drives the card reprint window over two fixture games: Loto, with cards edited on one date or
 * sold, and Quine, a bingo game with two cards edited without a date. open() stores ClicLB before
 * the window is built and initialised, and that value picks the game shown: 0 gives Loto.dat, 1
 * the bingo game, and 5, past the list, none. The print hook stands in for showing the print
 * window. It records the card numbers of the first page and the page count, so each test checks
 * what a print button would send.
 */
#include "printing/windows/ReeditCart.h"

#include "printing/windows/ImpMain.h"
#include "shell/SettingsStore.h"

#include "PrintingGames.h"
#include "support/FreshSettings.h"
#include "support/PageOps.h"
#include "support/RecordingNotices.h"
#include "support/RecordingProgress.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace games::tcarte;

namespace {

class ReeditCartTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Settings persist across tests, so each test starts blank; the tests write ClicLB and read
    // InfEdition through them.
    clearSettings();
    // Cards 1-4 edited, 5-6 sold to Martin, the rest available.
    root.addGame("Loto", 1200, false, "A", [](int n, platform::Record& card) {
      // Cards past 6 keep their default record, and the window lists only the six set here.
      if (n > 6) return;
      card.setText(EtatCarte, n <= 4 ? u"E" : u"J");
      card.setText(Edit, u"12/04/2022 15:35:43");
      if (n > 4) card.setText(Nom, u"Martin");
    });
    root.addGame("Quine", 1200, true, "A", [](int n, platform::Record& card) {
      // Only cards 1 and 2 are edited and neither gets an edit date, so the date list has nothing
      // to show.
      if (n <= 2) card.setText(EtatCarte, u"E");
    });
  }
  std::unique_ptr<TfrmReedit> open(const QString& clicLB) {
    EcrireValeurReg("ClicLB", clicLB);
    auto window = std::make_unique<TfrmReedit>(root.services);
    window->showPrintWindow = [this](TMainForm& form) {
      // The card numbers in the order the first page draws them.
      QStringList numbers;
      // A card's number can be drawn more than once on a page, so each number is kept once, in
      // first-drawn order.
      for (const platform::PageOp& op : form.document().page(0).ops)
        if (op.text.startsWith("0000") && !numbers.contains(op.text)) numbers << op.text;
      printed.push_back(numbers);
      lastPages = form.document().pageCount();
    };
    window->initialFrm();
    return window;
  }
  void select(TfrmReedit& window, const QString& series) {
    window.Edit11->setText(series);
    // A key release follows setText so the window handles the series as typed input.
    QTest::keyRelease(window.Edit11, Qt::Key_0);
  }

  RecordingNotices notices;
  RecordingProgress progress;
  PrintingRoot root;
  std::vector<QStringList> printed;
  int lastPages = 0;
};

QStringList rows(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i)
    out << list->item(i)->text();
  return out;
}

} // namespace

TEST_F(ReeditCartTest, ListsGroupsAndShowsTheGroupOfAHolder) {
  auto window = open("0");
  EXPECT_EQ(window->ComboBox1->currentText(), "Loto.dat");
  EXPECT_EQ(rows(window->ListBox1), (QStringList{"00001", "00002", "00003", "00004", "00005", "00006"}));
  EXPECT_EQ(rows(window->ListBox2), (QStringList{"12/04/2022 15:35:43"}));
  EXPECT_EQ(LireValeurReg("InfEdition"), "E");
  EXPECT_EQ(window->CbxStylePerso->currentText(), "3 Cards per page");
  EXPECT_EQ(window->Label3->text(), "Card N° 00001");

  // Switching to holders writes V to InfEdition and lists holder names instead of dates; Martin is
  // the only holder.
  window->RadioButtonClick(true);
  EXPECT_EQ(LireValeurReg("InfEdition"), "V");
  ASSERT_EQ(rows(window->ListBox2), (QStringList{"Martin"}));
  window->ListBox2->setCurrentRow(0);
  window->ListBox2Click();
  EXPECT_EQ(rows(window->ListBox1), (QStringList{"00005", "00006"}));
  window->ComboBox1Change();
  EXPECT_EQ(window->ListBox1->count(), 6) << "every card again";
}

TEST_F(ReeditCartTest, PrintsTheSelectionInListOrderAndRefusesNone) {
  auto window = open("0");
  window->Button5Click();
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_TRUE(printed.empty());

  // 5.3 selects cards 3 and 5, and they print in list order, not in typed order.
  select(*window, "5.3");
  window->Button5Click();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0], (QStringList{"00003", "00005"}));
  EXPECT_EQ(lastPages, 1);
  window->RbtStylePreDefClick();
  window->CbxStylePreDef->setCurrentIndex(0);
  window->Button6Click();
  EXPECT_EQ(lastPages, 2) << "six cards in the standard layout, four a page";
  window->Button3Click();
  EXPECT_EQ(lastPages, 1) << "sheets of six";
  EXPECT_FALSE(root.services.STR_NOMFICH_BSBNG_CPN6.isEmpty());
}

TEST_F(ReeditCartTest, AGameWithoutEditedCardsAndACurrentGamePastTheList) {
  auto window = open("1");
  EXPECT_EQ(window->LblTp, "US");
  EXPECT_EQ(rows(window->ListBox1), (QStringList{"00001", "00002"}));
  EXPECT_EQ(rows(window->ListBox2), (QStringList{"No item"})) << "bingo cards edited without a date";
  select(*window, "1-2");
  window->Button4Click();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0], (QStringList{"00001", "00002"})) << "six bingo cards a page";
  // Bar codes print with personalised models only, on bingo games too.
  window->CbxCodeBarre->setCurrentIndex(3);
  window->RbtStylePreDefClick();
  EXPECT_EQ(window->CbxCodeBarre->currentIndex(), 0);
  EXPECT_TRUE(window->CbxCodeBarre->isHidden());
  printed.clear();

  notices.clear();
  auto past = open("5");
  // Only two games exist, so index 5 selects none: the card list stays empty and a single notice
  // is shown.
  EXPECT_EQ(past->ComboBox1->currentIndex(), -1);
  EXPECT_EQ(past->ListBox1->count(), 0);
  EXPECT_EQ(notices.seen().size(), 1) << "nothing selected, and said";
  past->Button6Click();
  EXPECT_TRUE(printed.empty());
}
