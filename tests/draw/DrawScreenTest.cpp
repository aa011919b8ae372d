// What the two draw screens do alike, through their common base: each case runs on the
// 90-ball and on the 75-ball screen.
#include "draw/windows/DrawScreen.h"
#include "BingoDraw.h"
#include "Cards90.h"
#include "StepTimer.h"
#include "draw/windows/HallBoard.h"
#include "draw/windows/Tirage.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Game {
  const char* name;
  bool bingo;
  const char* prefix; // of its own settings
};
const Game kGames[] = {{"90 balls", false, ""}, {"75 balls", true, "U"}};

// A draw screen of `game` over one or two cards, with the settings the test has stored
// before opening it; no sound, no animation.
struct Screen {
  explicit Screen(const Game& game) : game(game) {
    clearSettings();
    for (const char* name : {"AnimCpt", "LectNm"})
      store(name, "N");
    EcrireValeurReg(game.bingo ? "USonTirN" : "SonTirNm", "N");
    start.gamePath = services.gamesFolder() + "Game.dat";
    start.bingo = game.bingo;
  }
  ~Screen() {
    window.reset();
    clearSettings();
  }
  QString key(const char* name) const { return game.prefix + QString::fromLatin1(name); }
  void store(const char* name, const QString& value) const { EcrireValeurReg(key(name), value); }

  draw::DrawScreen& open() {
    if (game.bingo) {
      start.cardLines = {bingodraw::card(1, 1), bingodraw::card(2, 6)};
      auto bingo = std::make_unique<TfrmAAETirage>(services);
      bingo->FormCreation(start, [](int) { return 0; });
      window = std::move(bingo);
    } else {
      start.cardLines = {cards90::line(1, {{{1, 12, 23, 34, 45}, {2, 13, 24, 35, 46}, {3, 14, 25, 36, 47}}})};
      window = std::make_unique<TfrmTirage>(services, start, nullptr,
                                            TirageHooks{[](int) { return 0; }, &automatic, &steps});
    }
    window->showPrintWindow = [this](TMainForm&) { ++printed; };
    window->show();
    return *window;
  }
  // Ends the announcement under way, which holds the number on the full-screen page.
  void endHold() {
    if (auto* bingo = dynamic_cast<TfrmAAETirage*>(window.get()))
      bingo->endPause();
    else
      steps.fire();
  }

  const Game& game;
  TempFolder folder;
  ShellServices services{"Eng", "ZWK", folder.path()};
  RecordingNotices notices;
  draw::DrawStart start;
  StepTimer steps, automatic;
  std::unique_ptr<draw::DrawScreen> window;
  int printed = 0;
};

const QString kDesignText = "Your text here - Your text here";

// Each game keeps its own banner: with none stored the board shows the design text and the
// field has it as its hint; a stored one shows on the board and in the field; a typed one
// shows trimmed at once and is kept for the next draw of that game only.
TEST(DrawScreenTest, TheBannerIsTheGamesOwnOrTheDesignText) {
  for (const Game& game : kGames) {
    SCOPED_TRACE(game.name);
    {
      Screen screen(game);
      EcrireValeurReg(game.bingo ? "TxtHtPE" : "UTxtHtPE", "The other game's");
      draw::DrawScreen& window = screen.open();
      EXPECT_EQ(window.PnlNouveau->PnlTextePE->text(), kDesignText);
      EXPECT_EQ(window.EdtTitreCdr->text(), "");
      EXPECT_EQ(window.EdtTitreCdr->placeholderText(), kDesignText);
    }
    Screen screen(game);
    draw::DrawFeed feed;
    screen.store("TxtHtPE", "Club loto");
    draw::DrawScreen& window = screen.open();
    window.setAudience(feed);
    EXPECT_EQ(window.PnlNouveau->PnlTextePE->text(), "Club loto");
    EXPECT_EQ(window.EdtTitreCdr->text(), "Club loto");

    window.EdtTitreCdr->clear();
    QTest::keyClicks(window.EdtTitreCdr, "  Tonight ");
    EXPECT_EQ(window.PnlNouveau->PnlTextePE->text(), "Tonight");
    EXPECT_EQ(feed.banner(), "Tonight");
    EXPECT_EQ(LireValeurReg(screen.key("TxtHtPE")), "Tonight");
    EXPECT_EQ(LireValeurReg(game.bingo ? "TxtHtPE" : "UTxtHtPE"), "");
  }
}

// Closing asks first: No keeps the draw going; Yes stores the full-screen choice for the
// game's next draw, writes the result list and shows it for printing, and draws no more.
TEST(DrawScreenTest, ClosingAsksThenKeepsTheFullScreenChoiceAndShowsTheResults) {
  for (const Game& game : kGames) {
    SCOPED_TRACE(game.name);
    Screen screen(game);
    screen.store("PleinEcr", "N");
    draw::DrawScreen& window = screen.open();
    window.Button1Click();
    ASSERT_EQ(window.controller().engine().drawnCount(), 1);
    screen.notices.answer(platform::mrNo);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(screen.printed, 0);

    window.RadioButton7->click();
    screen.store("PleinEcr", "P");
    screen.notices.answer(platform::mrYes);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(screen.notices.seen().size(), 2);
    EXPECT_EQ(LireValeurReg(screen.key("PleinEcr")), "O");
    EXPECT_EQ(screen.printed, 1);
    window.Button1Click();
    EXPECT_EQ(window.controller().engine().drawnCount(), 1);
  }
}

// A stop of the automatic draw asked while a number is held on the full-screen page takes
// effect when that announcement ends: the manual draw and the "OFF" text wait until then.
TEST(DrawScreenTest, AStopDuringAnAnnouncementShowsOffWhenItEnds) {
  for (const Game& game : kGames) {
    SCOPED_TRACE(game.name);
    Screen screen(game);
    screen.store("PleinEcr", "O");
    draw::DrawScreen& window = screen.open();
    window.Edit2->setText("12");
    window.Button11Click();
    ASSERT_TRUE(window.controller().stepRunning());
    window.Edit4->setText("5");
    window.IntervalleClick();
    ASSERT_EQ(window.controller().autoState(), draw::AutoState::Running);

    window.Button12Click();
    EXPECT_EQ(window.controller().autoState(), draw::AutoState::Off);
    EXPECT_NE(window.Label17->text(), "Auto Draw >> OFF ");
    EXPECT_FALSE(window.Button11->isEnabled());

    screen.endHold();
    EXPECT_FALSE(window.controller().stepRunning());
    EXPECT_EQ(window.Label17->text(), "Auto Draw >> OFF ");
    EXPECT_TRUE(window.Button11->isEnabled());
    EXPECT_EQ(window.controller().engine().drawnCount(), 1);
  }
}

} // namespace
