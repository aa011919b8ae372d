/*
 * Tests TfrmCreaCar, the window that edits a game's cards, prints them and previews card styles.
 * The fixture starts from cleared settings and writes two automatic games (one of them bingo) and
 * one manual game. The open helper stores the current game index as ClicLB, builds the window and
 * calls initialFrm, and replaces the print window with a hook that records each page count. The
 * state helper reads one card's EtatCarte straight from the game file, so tests can check what
 * validation wrote and what a preview or a refusal left alone.
 */
#include "printing/windows/CreaCar.h"

#include "printing/windows/ImpMain.h"
#include "shell/SettingsStore.h"

#include "PrintingGames.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"
#include "support/RecordingProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CreaCarTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Clears stored settings so that ClicLB and other values from earlier tests cannot change the
    // window.
    clearSettings();
    // The games list in name order, so Automatic.dat is index 0, Bingo.dat is 1 and the manual
    // game is 2.
    root.addGame("Automatic", 1200);
    root.addGame("Bingo", 1200, true);
    root.addGame("Manual", 1200, false, "M");
  }
  // The window prepared for the game at `clicLB` of the games folder.
  std::unique_ptr<TfrmCreaCar> open(const QString& clicLB) {
    // Written before the window is built, so that initialFrm sees this game as current.
    EcrireValeurReg("ClicLB", clicLB);
    auto window = std::make_unique<TfrmCreaCar>(root.services);
    // Records one page count per print window instead of showing it.
    window->showPrintWindow = [this](TMainForm& form) { pages.push_back(form.document().pageCount()); };
    window->initialFrm();
    return window;
  }
  QString state(const QString& game, int card) {
    platform::RecordFile file(root.services.gamesFolder() + game, games::tcarte::layout());
    // Reads the stored card straight from the file. The result is dereferenced without a check, so
    // the card must exist.
    return file.read(card)->text(games::tcarte::EtatCarte);
  }

  RecordingNotices notices;
  RecordingProgress progress;
  PrintingRoot root;
  std::vector<int> pages; // page count of each print window shown
};

} // namespace

TEST_F(CreaCarTest, OffersTheAutomaticGamesOfTheCurrentGameOnly) {
  const struct {
    const char* clicLB;
    QStringList games;
    QString selected;
  } cases[] = {
      {"0", {"Automatic.dat", "Bingo.dat"}, "Automatic.dat"},
      {"1", {"Automatic.dat", "Bingo.dat"}, "Bingo.dat"},
      {"-1", {"Automatic.dat", "Bingo.dat"}, "Automatic.dat"},
      {"2", {}, ""}, // the current game is manual
      {"3", {}, ""}, // past the end of the list
      {"-2", {}, ""},
  };
  // Index -1 falls back to the first automatic game. A manual current game, an index past the end,
  // or an index below -1 offers nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clicLB);
    auto window = open(c.clicLB);
    QStringList games;
    for (int i = 0; i < window->CbxNomTirage->count(); ++i)
      games << window->CbxNomTirage->itemText(i);
    EXPECT_EQ(games, c.games);
    // CtrleCbxVide reports true exactly when no game is offered.
    EXPECT_EQ(window->CtrleCbxVide(), c.games.isEmpty());
    EXPECT_EQ(window->CbxNomTirage->currentText(), c.selected);
  }
}

TEST_F(CreaCarTest, ValidationEditsThenPrintsThroughTheChosenModel) {
  auto window = open("0");
  EXPECT_EQ(window->CbxStylPerso->currentText(), "3 Cards per page");
  QTest::keyClicks(window->CbxStylPerso, "4");
  EXPECT_EQ(window->CbxStylPerso->currentText(), "3 Cards per page") << "a typed character chooses nothing";
  EXPECT_TRUE(window->ChkCpn->isEnabled());
  EXPECT_FALSE(window->ChkCpn->isChecked());
  // After the yes answer, validating 7 cards sets cards 1 to 7 to E, and card 8 keeps D.
  window->EdtNbCart->setText("7");
  notices.answer(platform::mrYes);
  window->BtnValiderClick();
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_EQ(state("Automatic.dat", 7), "E");
  EXPECT_EQ(state("Automatic.dat", 8), "D");
  ASSERT_EQ(pages.size(), 1u);
  // Seven cards at three a page round up to 3 pages.
  EXPECT_EQ(pages[0], 3) << "seven cards at three a page";
}

TEST_F(CreaCarTest, APredefinedStyleHidesTheBarCodeCornerAndPrintsStyled) {
  auto window = open("0");
  window->CbxCodeBarre->setCurrentIndex(2);
  // Choosing a predefined style resets the bar-code choice to index 0, hides it and disables the
  // custom style list.
  window->RbtPreDefClick();
  EXPECT_EQ(window->CbxCodeBarre->currentIndex(), 0);
  EXPECT_TRUE(window->CbxCodeBarre->isHidden());
  EXPECT_FALSE(window->CbxStylPerso->isEnabled());
  window->CbxStylePreDef->setCurrentIndex(12);
  window->BtnApercPreDefClick();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0], 2) << "four samples at three a page";
  // A preview prints samples but leaves card 1 in its stored state D.
  EXPECT_EQ(state("Automatic.dat", 1), "D") << "a preview writes nothing";

  // Returning to the custom style shows the bar-code choice again and resets the predefined style
  // to index 0.
  window->RbtStylPersClick();
  EXPECT_FALSE(window->CbxCodeBarre->isHidden());
  EXPECT_EQ(window->CbxStylePreDef->currentIndex(), 0);
}

TEST_F(CreaCarTest, ModelChoiceDrivesTheCouponSwitchAndTheCardTexts) {
  auto window = open("1");
  // Game index 1 is the bingo game, which sets LblTp to "US" and selects a bingo model.
  ASSERT_EQ(window->LblTp, "US");
  EXPECT_EQ(window->CbxStylPerso->currentText(), "2 Bingo cards per page");
  window->ChkCpn->setChecked(true);
  // Checking the coupon box switches the chosen model to its coupon variant.
  window->ChkCpnClick();
  EXPECT_EQ(window->CbxStylPerso->currentText(), "2 Bingo cards per page - coupons");
  EXPECT_TRUE(window->ChkCpn->isChecked());

  window->CbxStylPerso->setCurrentText(root.services.STR_NOMFICH_BSBNG_CPN6);
  // With the BSBNG_CPN6 model, the top comment and the coupon box are disabled and the top comment
  // is emptied.
  window->CbxStylPersoChange();
  EXPECT_FALSE(window->EdtTxtCmtHaut->isEnabled());
  EXPECT_TRUE(window->EdtTxtCmtHaut->text().isEmpty());
  EXPECT_FALSE(window->ChkCpn->isEnabled());
}

TEST_F(CreaCarTest, BarCodeFieldsFollowTheOptionAndThePreviewUsesTheSamplePrefix) {
  std::vector<CardBarCode> codes;
  const auto capture = [&](TMainForm& form) { codes.push_back(form.BarCode); };
  for (const char* option : {"N", "Y"}) {
    SCOPED_TRACE(option);
    // The bar-code option is read as the window opens, so it is set before open.
    root.services.Utils_Code_Barre_YN = option;
    auto window = open("0");
    window->showPrintWindow = capture;
    // With "N" the choice is hidden, and index 3 is then ignored.
    EXPECT_EQ(window->CbxCodeBarre->isHidden(), QString(option) == "N");
    window->CbxCodeBarre->setCurrentIndex(3);
    window->EdtNbCart->setText("1");
    notices.answer(platform::mrYes);
    window->BtnValiderClick();
  }
  ASSERT_EQ(codes.size(), 2u);
  EXPECT_TRUE(codes[0].BC_POS.isEmpty()) << "no bar-code field without the option";
  EXPECT_TRUE(codes[0].BC_PREFIX_PPAL.isEmpty());
  EXPECT_EQ(codes[1].BC_POS, "BD");
  // With "Y", index 3 prints at position "BD", prefixed by the game's identifier.
  EXPECT_EQ(codes[1].BC_PREFIX_PPAL.trimmed(), "1234567") << "the game's identifier";

  auto window = open("0");
  window->showPrintWindow = capture;
  window->CbxCodeBarre->setCurrentIndex(1);
  // A style preview uses position "HD" for index 1 and a fixed sample prefix instead of the
  // identifier.
  window->BtnCrCartApercuStyleClick();
  ASSERT_EQ(codes.size(), 3u);
  EXPECT_EQ(codes[2].BC_POS, "HD");
  EXPECT_EQ(codes[2].BC_PREFIX_PPAL, "8888888");
}

TEST_F(CreaCarTest, ARefusedCountWritesNothingAndKeepsTheWindow) {
  auto window = open("0");
  // The file's bytes are saved so the test can check that a refused count wrote nothing.
  const QByteArray before = TempFolder::read(root.services.gamesFolder() + "Automatic.dat");
  // A decimal, an empty text and 1201 (more than the game's 1200 cards) are each refused.
  for (const char* count : {"2,5", "", "1201"}) {
    SCOPED_TRACE(count);
    window->EdtNbCart->setText(count);
    notices.clear();
    window->BtnValiderClick();
    // Each refusal shows exactly one notice and leaves the dialog result at 0.
    EXPECT_EQ(notices.seen().size(), 1);
    EXPECT_EQ(window->result(), 0);
  }
  EXPECT_EQ(TempFolder::read(root.services.gamesFolder() + "Automatic.dat"), before);
  // No print window was shown for any refused count.
  EXPECT_TRUE(pages.empty());
}
