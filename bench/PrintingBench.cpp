// The print window's hot paths: laying out a full game, exporting and rendering its
// pages, opening the window on them, and applying a card selection to a long list.
#include "platform/PageRenderer.h"
#include "platform/Progress.h"
#include "platform/TextFormats.h"
#include "printing/CardLayouts.h"
#include "printing/CardSelection.h"
#include "printing/windows/ImpMain.h"
#include "shell/Services.h"
#include "texts/ImpMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "PrintLines.h"

namespace {

CardLayoutContext context(bool barCodes) {
  CardLayoutContext c;
  c.barCodes = barCodes;
  c.programName = QStringLiteral("Pellandra");
  c.pageText = QStringLiteral("Page ");
  return c;
}

// A game of `cards` cards laid out four to a page, as card edition prints them: without codes.
struct LaidOutGame {
  explicit LaidOutGame(int cards) {
    CardBarCode barCode = gameBarCode();
    printing::layoutFourPerPage(doc, gameLines(cards), context(false), barCode);
  }
  platform::PrinterSetup printer;
  platform::PageDocument doc{printer};
};

void BM_LayOut10000Cards(benchmark::State& state) {
  const QStringList lines = gameLines(10000);
  CardBarCode barCode = gameBarCode();
  platform::PrinterSetup printer;
  for (auto _ : state) {
    platform::PageDocument doc(printer);
    printing::layoutFourPerPage(doc, lines, context(false), barCode);
    benchmark::DoNotOptimize(doc.pageCount());
  }
}
BENCHMARK(BM_LayOut10000Cards)->Unit(benchmark::kMillisecond);

// Cards six to a landscape page, as the reprint prints them with their codes.
void layOutSheetsOfSix(platform::PageDocument& doc, const QStringList& lines, bool barCodes) {
  CardBarCode barCode = gameBarCode();
  printing::layoutSheetsOfSix(doc, lines, QStringLiteral("Super loto"), QStringLiteral("Samedi 20 h 30"),
                              context(barCodes), barCode);
}

// Codes off (0) and on (1) in one run: the middle row's codes stand in the side margins with
// shortened bars; the codes of one layout are placed once, whatever the number of its pages,
// so they cost little beside the cards.
void BM_LayOut10000CardsSixPerPage(benchmark::State& state) {
  const QStringList lines = gameLines(10000);
  platform::PrinterSetup printer;
  for (auto _ : state) {
    platform::PageDocument doc(printer);
    layOutSheetsOfSix(doc, lines, state.range(0) != 0);
    benchmark::DoNotOptimize(doc.pageCount());
  }
}
BENCHMARK(BM_LayOut10000CardsSixPerPage)->ArgName("codes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Export2500PagesToPdf(benchmark::State& state) {
  const LaidOutGame game(10000);
  QTemporaryDir dir;
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::exportPdf(game.doc, dir.filePath("game.pdf")));
}
BENCHMARK(BM_Export2500PagesToPdf)->Unit(benchmark::kSecond)->Iterations(1);

// Codes off (0) and on (1) in one run.
void BM_Export1667SheetsOfSixToPdf(benchmark::State& state) {
  platform::PrinterSetup printer;
  platform::PageDocument doc(printer);
  layOutSheetsOfSix(doc, gameLines(10000), state.range(0) != 0);
  QTemporaryDir dir;
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::exportPdf(doc, dir.filePath("sheets.pdf")));
}
BENCHMARK(BM_Export1667SheetsOfSixToPdf)
    ->ArgName("codes")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

void BM_RenderOnePageAt150Dpi(benchmark::State& state) {
  const LaidOutGame game(8);
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::renderPageImage(game.doc, 1, 150));
}
BENCHMARK(BM_RenderOnePageAt150Dpi)->Unit(benchmark::kMillisecond);

void BM_OpenPrintWindowOn2500Pages(benchmark::State& state) {
  ShellServices services(QStringLiteral("Eng"), QStringLiteral("ZWK"), QStringLiteral("/tmp"));
  const QStringList lines = gameLines(10000);
  for (auto _ : state) {
    state.PauseTiming();
    TMainForm form(services);
    form.layOutCards(printing::LayoutKind::FourPerPage, {.lines = lines});
    state.ResumeTiming();
    form.resize(1280, 900);
    form.show();
    QApplication::processEvents();
    state.PauseTiming();
    form.hide();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenPrintWindowOn2500Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

// Notes when the layout last reported a page.
class PageClock : public platform::Progress {
public:
  explicit PageClock(const QString& pageText) : pageText_(pageText) { platform::setProgress(this); }
  ~PageClock() override { platform::setProgress(nullptr); }
  void begin(int) override {}
  void step(const QString& text, int) override {
    if (text.startsWith(pageText_)) lastPage.start();
  }
  void end() override {}
  QElapsedTimer lastPage;

private:
  QString pageText_;
};

// From the last page the layout reports to the preview of 3,000 pages on screen, its
// thumbnails and page tabs included: what the organiser waits for once the progress
// window has counted the last page.
void BM_PreviewAfterLayingOut3000Pages(benchmark::State& state) {
  ShellServices services(QStringLiteral("Eng"), QStringLiteral("ZWK"), QStringLiteral("/tmp"));
  const QStringList lines = gameLines(12000);
  PageClock clock(services.text(texts::CreatingPagePrefix));
  for (auto _ : state) {
    TMainForm form(services);
    form.layOutCards(printing::LayoutKind::FourPerPage, {.lines = lines});
    form.resize(1280, 900);
    form.show();
    QApplication::processEvents();
    state.SetIterationTime(clock.lastPage.nsecsElapsed() / 1e9);
    if (form.document().pageCount() != 3000) state.SkipWithError("not 3,000 pages");
  }
}
BENCHMARK(BM_PreviewAfterLayingOut3000Pages)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_ApplySeriesToAGameList(benchmark::State& state) {
  QStringList entries;
  for (int n = 1; n <= 11200; ++n)
    entries << platform::AddLeadingZeros(QString::number(n), 5);
  const CardListIndex index(entries);
  std::vector<char> selected(entries.size());
  for (auto _ : state) {
    std::fill(selected.begin(), selected.end(), 0);
    VerActSL({}, {}, QStringLiteral("1-10000"), index, [&](int row) { selected[row] = 1; });
    benchmark::DoNotOptimize(selected.data());
  }
}
BENCHMARK(BM_ApplySeriesToAGameList)->Unit(benchmark::kMillisecond);

} // namespace
