// The card viewer on a full 90-ball game (11,200 rows): opening it, grid painted, and
// sorting the grid by a column.
#include "games/CreaTirExt.h"
#include "games/RandomSource.h"
#include "games/TCarte.h"
#include "shell/CardViewer.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/windows/ZFrmVisual.h"

#include <QApplication>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A full game in the games folder of a fresh profile.
struct ViewerFullGame {
  ViewerFullGame() {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Dravik", "instancecartD").clear();
    QDir().mkpath(services.gamesFolder());
    EcrireValeurReg(QStringLiteral("LocaAppCart"), services.gamesFolder());
    LcgRandom random;
    games::creatirext::createAutoGame(services.gamesFolder() + QStringLiteral("Full.dat"),
                                      games::gamefile::GameType::Loto, true, QStringLiteral("01/02/2026"),
                                      random);
  }
  std::unique_ptr<TFrmVisual> window() {
    return std::make_unique<TFrmVisual>(services, games::tcarte::layout(),
                                        [](const QString&) { return QString(); });
  }
  QTemporaryDir profile;
  ShellServices services{QStringLiteral("Eng"), QStringLiteral("ZWK"), profile.path()};
};

void BM_ViewerShowsAFullGame(benchmark::State& state) {
  ViewerFullGame game;
  for (auto _ : state) {
    auto window = game.window();
    window->show(); // its show handler reads the game and fills the grid
    QApplication::processEvents();
    window->Lwc->viewport()->repaint();
    benchmark::DoNotOptimize(window->model()->rowCount());
  }
}
BENCHMARK(BM_ViewerShowsAFullGame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ViewerSortsAFullGame(benchmark::State& state) {
  ViewerFullGame game;
  auto window = game.window();
  window->show();
  QApplication::processEvents();
  bool descending = false;
  for (auto _ : state) {
    // A click on the "Player Name" heading, then on the card numbers in the other order.
    window->Lwc->sortByColumn(shell::viewer::CardTableModel::Nom, Qt::AscendingOrder);
    window->Lwc->sortByColumn(shell::viewer::CardTableModel::NbCarte,
                              descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    window->Lwc->viewport()->repaint();
    descending = !descending;
  }
  state.counters["sorts"] = benchmark::Counter(2.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ViewerSortsAFullGame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
