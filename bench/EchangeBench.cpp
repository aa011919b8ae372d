// The draw preparation window on a full game: opening it (the game read into both lists)
// and selecting "1-10000" in the out-of-play list.
#include "Cards90.h"
#include "draw/DrawScreens.h"
#include "draw/windows/Echange.h"
#include "games/CardState.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "shell/Services.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kEchangeCards = 11200;

// Its showDraw does nothing, so the preparation window can be built without any draw screen
// opening.
struct NoScreens : draw::DrawScreens {
  void showDraw(const draw::DrawStart&) override {}
};

void BM_OpenPreparationAndSelectRange(benchmark::State& state) {
  QTemporaryDir dir;
  ShellServices services("Eng", "ZWK", dir.path());
  // Set before any window is built from these services.
  services.Utils_Code_Barre_YN = "N";
  QDir().mkpath(services.gamesFolder());
  const QStringList lines = cards90::randomGame(kEchangeCards, 2024);
  std::vector<platform::Record> records;
  // Record 0 is a header, so card i lands at record i and the file holds 11,201 records.
  platform::Record header(games::tcarte::layout());
  header.setText(games::tcarte::LgnCarte, u"00000");
  records.push_back(header);
  for (int i = 1; i <= kEchangeCards; ++i) {
    platform::Record card(games::tcarte::layout());
    card.setText(games::tcarte::LgnCarte, lines[i - 1]);
    // Every card is out of play, so all 11,200 start in the out-of-play list.
    games::setCardState(card, games::CardState::OutOfPlay);
    records.push_back(card);
  }
  platform::RecordFile(services.gamesFolder() + "Loto.dat", games::tcarte::layout()).create(records);
  NoScreens screens;
  for (auto _ : state) {
    // The window is built inside the loop, so each iteration times the game being read into both
    // lists as well as the selection.
    TfrmEchange form(services, screens);
    form.show();
    form.Edit4->setText("1");
    form.Edit5->setText("10000");
    form.VerActSLB();
    QApplication::processEvents();
    // The range 1-10000 must select exactly 10,000 of the 11,200 entries.
    if (form.ListBox2->selectedItems().size() != 10000) state.SkipWithError("wrong selection");
  }
}
BENCHMARK(BM_OpenPreparationAndSelectRange)->Unit(benchmark::kMillisecond);

} // namespace
