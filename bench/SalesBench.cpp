// Distribution on a full 90-ball game (11,200 cards out of play): a scanned card given to
// its holder and committed to the file, and the distribution window opening on the game.
#include "games/CreaTirExt.h"
#include "games/RandomSource.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "platform/windows/BarcodeWedge.h"
#include "sales/Distribution.h"
#include "sales/windows/GestDist.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A full automatic game whose cards were all printed (out of play).
struct FullGame {
  FullGame() {
    QDir().mkpath(services.gamesFolder());
    LcgRandom random([] { return 7u; });
    games::creatirext::createAutoGame(path(), games::gamefile::GameType::Loto, true, "01/03/2026", random);
    const platform::RecordFile file(path(), games::tcarte::layout());
    std::vector<platform::Record> records = *file.readAll();
    for (std::size_t i = 1; i < records.size(); ++i)
      records[i].setTextBytes(games::tcarte::EtatCarte, "E");
    file.create(records);
    EcrireValeurReg("LocaAppCart", services.gamesFolder());
    EcrireValeurReg("ClicLB", "0");
  }
  QString path() const { return services.gamesFolder() + "Loto.dat"; }
  QTemporaryDir dir;
  ShellServices services{"Eng", "ZWK", dir.path()};
};

void BM_ScannedCardAssignedAndCommitted(benchmark::State& state) {
  FullGame game;
  platform::BarcodeWedge wedge;
  wedge.setGameCode("1234567");
  QString scanned;
  wedge.onBarcode = [&scanned](const QString& code) { scanned = code.right(5); };
  const sales::Holder holder{"Martin", "Léa", "", "", "", "Lyon", ""};
  int card = 1;
  for (auto _ : state) {
    const QString code = QStringLiteral("1234567%1").arg(card, 5, 10, QLatin1Char('0'));
    for (QChar c : code)
      wedge.addCharacter(c);
    QHash<QString, sales::CardInfo> info;
    sales::readCards(game.path(), {scanned}, info);
    const sales::DistributionPlan plan = sales::planDistribution(
        {scanned}, info, [](const QString&, const sales::Holder&) { return sales::Answer::Yes; });
    if (!sales::assignHolder(game.path(), plan.cards, holder, plan.reassign).ok())
      state.SkipWithError("not written");
    card = card % 11200 + 1;
  }
}
BENCHMARK(BM_ScannedCardAssignedAndCommitted)->Unit(benchmark::kMillisecond);

void BM_OpenDistributionWindow(benchmark::State& state) {
  FullGame game;
  game.services.Utils_Code_Barre_YN = "Y";
  for (auto _ : state) {
    TfrmGestDist form(game.services);
    form.show();
    QApplication::processEvents();
    if (form.ListBox1->count() != 11200) state.SkipWithError("wrong list");
  }
}
BENCHMARK(BM_OpenDistributionWindow)->Unit(benchmark::kMillisecond);

} // namespace
