// Distribution on a full 90-ball game (11,200 cards out of play): a scanned card given to
// its holder and committed to the file, the same in the real window from the reader's
// digits to the card saved and off the list, and the window opening on the game.
#include "Medians.h"
#include "games/CardState.h"
#include "games/CreaTirExt.h"
#include "games/GameIdentity.h"
#include "games/RandomSource.h"
#include "games/TCarte.h"
#include "platform/Ean13.h"
#include "platform/Notices.h"
#include "platform/RecordFile.h"
#include "platform/ScanDetector.h"
#include "sales/Distribution.h"
#include "sales/windows/GestDist.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "support/ReaderKeys.h"
#include "support/TemporaryHome.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// A full automatic game whose cards were all printed (out of play).
struct SalesFullGame {
  SalesFullGame() {
    QDir().mkpath(services.gamesFolder());
    LcgRandom random([] { return 7u; });
    games::creatirext::createAutoGame(path(), games::gamefile::GameType::Loto, true, "01/03/2026", random);
    const platform::RecordFile file(path(), games::tcarte::layout());
    std::vector<platform::Record> records = *file.readAll();
    for (std::size_t i = 1; i < records.size(); ++i)
      games::setCardState(records[i], games::CardState::OutOfPlay);
    file.create(records);
    EcrireValeurReg("LocaAppCart", services.gamesFolder());
    EcrireValeurReg("ClicLB", "0");
  }
  QString path() const { return services.gamesFolder() + "Loto.dat"; }
  QTemporaryDir dir;
  ShellServices services{"Eng", "ZWK", dir.path()};
};

void BM_ScannedCardAssignedAndCommitted(benchmark::State& state) {
  SalesFullGame game;
  platform::ScanDetector reader;
  reader.setGameCode("1234567");
  QString scanned;
  const sales::Holder holder{.Nom = "Martin", .Prenom = "Léa", .Ville = "Lyon"};
  int card = 1;
  for (auto _ : state) {
    const QString code = QStringLiteral("1234567%1").arg(card, 5, 10, QLatin1Char('0'));
    for (QChar c : code)
      reader.digit(c);
    for (const platform::ReadCode& read : reader.endOfRun(true).read)
      if (read.ofTheGame) scanned = read.digits.right(5);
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

// The message boxes answered at once with their default button, as the organiser would.
class AnsweringNotices : public platform::Notices {
public:
  AnsweringNotices() { platform::setNotices(this); }
  ~AnsweringNotices() override { platform::setNotices(nullptr); }
  void showMessage(const QString&) override {}
  int messageBox(const QString&, const QString&, platform::NoticeIcon, platform::NoticeButtons) override {
    return platform::mrOk;
  }
  void errorBox(const QString&) override {}
  void informationNote(const QString&, const QString&) override {}
  int messageDialog(const platform::MessageDialog&) override { return platform::mrOk; }
  void taskDialog(const QString&, const QString&) override {}
  QString saveFileName(const QString&, const QStringList&) override { return {}; }
};

// The organiser types the holder's name, the reader types a card's code and Enter, the
// organiser clicks "Validate": timed from the code to the card written and gone from the list.
void BM_DistributionWindowScanToSaved(benchmark::State& state) {
  static SalesFullGame game;
  static int card = 0;
  const AnsweringNotices notices;
  game.services.Utils_Code_Barre_YN = "Y";
  TfrmGestDist form(game.services);
  form.show();
  form.activateWindow();
  const QString gameCode = CreationEnregistrementCodeBarre(game.services, "Loto.dat").trimmed();
  for (auto _ : state) {
    state.PauseTiming();
    card = card % 11200 + 1;
    const QString number = QStringLiteral("%1").arg(card, 5, 10, QLatin1Char('0'));
    QLineEdit* name = form.holderPanel.edit(&sales::Holder::Nom);
    name->setFocus();
    QTest::keyClicks(name, "Martin");
    state.ResumeTiming();
    typeAsReader(form, platform::ean13::complete(gameCode + number) + u'\r');
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    if (!form.ListBox1->findItems(number, Qt::MatchExactly).isEmpty()) state.SkipWithError("still listed");
  }
}
BENCHMARK(BM_DistributionWindowScanToSaved)->Unit(benchmark::kMillisecond)->Repetitions(9);

void BM_OpenDistributionWindow(benchmark::State& state) {
  SalesFullGame game;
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

int main(int argc, char** argv) {
  TemporaryHome home;
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double window = reporter.median("BM_DistributionWindowScanToSaved");
  if (window > 0)
    printFigure("distribution window, code typed to card saved and off the list", window, "ms", "under 20 ms",
                window < 20);
  return 0;
}
