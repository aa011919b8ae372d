/*
 * Tests the card-withdrawal window TfrmRetir over a game of cards 1..n in given states, with no
 * sheets. A selection typed in Edit11 is resolved by VerActSL. Button1Click then asks first, and
 * only a Yes takes the chosen cards out of play.
 */
#include "sales/windows/RetirCart.h"
#include "SalesGame.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

struct Withdrawal {
  explicit Withdrawal(const QString& states) : game(states, "A", {}, services.gamesFolder()) {
    clearSettings();
    EcrireValeurReg("LocaAppCart", services.gamesFolder());
    form.show();
  }
  TempFolder home;
  ShellServices services{"Eng", "ZWK", home.path()};
  SalesGame game;
  TfrmRetir form{services};
};

} // namespace

TEST(RetirCartTest, SelectedCardsInPlayGoOutOfPlayAfterTheQuestion) {
  RecordingNotices notices;
  Withdrawal w("JJEJJ");
  ASSERT_EQ(w.form.ListBox1->count(), 4);
  // The selection resolves to cards 2, 4 and 5, as the checks after the Yes show.
  w.form.Edit11->setText("2.4-5.3");
  w.form.VerActSL();
  EXPECT_EQ(w.form.gbl->title(), "List > 3 Selected card(s).");

  const QByteArray before = w.game.bytes();
  notices.answer(platform::mrNo);
  w.form.Button1Click();
  EXPECT_EQ(w.game.bytes(), before);
  EXPECT_TRUE(w.form.selectedCards().isEmpty()); // the selection is gone

  // The No cleared the selection, so it is resolved again before the second try.
  w.form.VerActSL();
  // Tagging the first row shows afterwards that it is the same item, not a rebuilt list.
  w.form.ListBox1->item(0)->setData(Qt::UserRole, "untouched"); // "00001"
  notices.answer(platform::mrYes);
  w.form.Button1Click();
  EXPECT_EQ(notices.texts().last(), "Are you sure you want to disabled these 3 card(s) ?");
  for (int card : {2, 4, 5}) {
    EXPECT_EQ(w.game.state(card), "E") << card;
    EXPECT_EQ(w.game.text(card, games::tcarte::Nom), "") << card;
  }
  EXPECT_EQ(w.game.state(1), "J");
  ASSERT_EQ(w.form.ListBox1->count(), 1);
  // Only the rows of the cards taken out of play went.
  EXPECT_EQ(w.form.ListBox1->item(0)->data(Qt::UserRole), "untouched");
}

TEST(RetirCartTest, AGameWithoutCardsInPlayDisablesTheSelection) {
  RecordingNotices notices;
  Withdrawal w("EE");
  EXPECT_EQ(w.form.ListBox1->count(), 0);
  EXPECT_FALSE(w.form.Edit11->isEnabled());
  // Opening a game with no card in play raises two notices and disables the selection input.
  ASSERT_EQ(notices.seen().size(), 2);
  EXPECT_EQ(notices.seen()[0].text,
            "No card created for this game  : Loto.dat , start to create and print cards.");
  w.form.Button1Click();
  EXPECT_TRUE(notices.texts().last().startsWith("No card selection."));
}
