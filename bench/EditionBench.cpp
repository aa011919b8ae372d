// Card edition and reprint on a full game: editing 10,000 cards and laying them out in a
// style, and loading the reprint's lists.
#include "games/CardState.h"
#include "games/GameFile.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "printing/CardEdition.h"
#include "printing/CardLayouts.h"
#include "printing/CardPrintLines.h"
#include "printing/CardStyles.h"
#include "printing/ReprintData.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A full 90-ball game file: 10,000 cards and 1,200 sheet cards, all available unless
// `state` says otherwise.
QString writeGame(const QString& path, games::CardState state = games::CardState::Available) {
  using namespace games::tcarte;
  // Record 0 is the header, and its Ville field holds the card total, "11200".
  std::vector<platform::Record> records;
  platform::Record header(layout());
  header.setText(Num, u"0");
  header.setText(LgnCarte, u"00000,00");
  header.setText(Ville, u"11200");
  header.setText(Tel, u"A");
  records.push_back(header);
  for (int n = 1; n <= 11200; ++n) {
    platform::Record card(layout());
    card.setText(Num, QString::number(n));
    std::vector<int> cells;
    for (int c = 0; c < 27; ++c)
      cells.push_back((c + n) % 3 == 0 ? 0 : 10 * (c / 3) + 1 + c % 3);
    card.setText(LgnCarte, games::gamefile::formatLgnCarte(n, cells));
    games::setCardState(card, state);
    // The minutes are n % 60 padded to two digits, so n = 7 gives "15:07:00".
    card.setText(Edit, QStringLiteral("12/04/2022 15:%1:00").arg(n % 60, 2, 10, QChar(u'0')));
    // Odd cards get a name that repeats every 400 cards (401 gives "Martin 1"), and even cards get
    // none.
    card.setText(Nom, n % 2 ? QStringLiteral("Martin %1").arg(n % 400) : QString());
    records.push_back(card);
  }
  platform::RecordFile(path, layout()).create(records);
  return path;
}

void BM_EditAndLayOut10000CardsInAStyle(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Game.dat"));
  CardLayoutContext context;
  context.pageText = QStringLiteral("Page ");
  CardBarCode barCode;
  platform::PrinterSetup printer;
  for (auto _ : state) {
    // The file is rewritten outside the timing on every iteration, so each edition starts from the
    // same all-available game.
    state.PauseTiming();
    writeGame(path);
    state.ResumeTiming();
    printing::EditionRequest request{path,
                                     QStringLiteral("11200"),
                                     QStringLiteral("10000"),
                                     false,
                                     {QStringLiteral("Super loto"), QStringLiteral("Samedi"), {}, {}},
                                     QStringLiteral("12/04/2022 15:35:43")};
    const printing::EditionResult result = printing::editCards(request);
    // The edited cards' print lines are laid out through predefined style 12. The page count is
    // kept so the layout is not optimised away.
    const auto lines = printing::printLinesOf(path, result.cards);
    platform::PageDocument doc(printer);
    layoutStyled(doc, *lines, StylesPreDef()[12], context, barCode);
    benchmark::DoNotOptimize(doc.pageCount());
  }
}
BENCHMARK(BM_EditAndLayOut10000CardsInAStyle)->Unit(benchmark::kMillisecond);

void BM_LoadTheReprintListsOfAFullGame(benchmark::State& state) {
  QTemporaryDir dir;
  // Written once, with every card in play. The loop only reads it, so no rewrite is needed between
  // iterations.
  const QString path = writeGame(dir.filePath(QStringLiteral("Game.dat")), games::CardState::InPlay);
  for (auto _ : state) {
    printing::ReprintData data;
    data.load(path);
    // The three sizes are summed only so that the loads cannot be optimised away.
    benchmark::DoNotOptimize(data.cards().size() + data.dates().size() + data.names().size());
  }
}
BENCHMARK(BM_LoadTheReprintListsOfAFullGame)->Unit(benchmark::kMillisecond);

} // namespace
