/*
 * Picks, among the built-in models of the requested game kind, the one that fits the most cards on
 * a page while every card keeps its code. For each model it reads the model's ".dat" presentation,
 * renders one sample page on the given paper with the code drawer attached, and counts the EAN-13
 * operations on page 0 as cards. It keeps the best model whose document left no code out. Models
 * that fail to read are skipped.
 */
#include "printing/CodeRoom.h"

#include "models/BuiltInModels.h"
#include "models/ModelRenderer.h"
#include "models/PresModelStore.h"
#include "shell/InterfaceTexts.h"

namespace printing {

QString modelWithRoomForCodes(const InterfaceTexts& texts, const DataPaths& paths, bool bingo,
                              const CardBarCode& barCode, QSize paper) {
  const models::PresModelStore store(texts, paths);
  QString roomiest;
  int mostCards = 0;
  for (const models::BuiltInModel& b : models::builtInModels()) {
    // A kind of "BNG" marks a bingo model, and only models whose kind matches `bingo` are tried.
    if ((QLatin1String(b.kind) == QLatin1String("BNG")) != bingo) continue;
    const QString& name = b.name(texts.english());
    models::tprespers::Model model;
    if (store.LectFichPresentation(name + QStringLiteral(".dat"), model) != models::ReadResult::Read)
      continue;
    // One page of sample cards, one on each card element, laid out on paper of its own.
    models::RenderOptions options = models::RenderOptions::from(texts, paths);
    options.sample = true;
    CardBarCode code = barCode;
    code.BC_PREFIX_PPAL = QStringLiteral("8888888"); // a sample's code, whatever the game
    // The lambda captures this iteration's copy by reference, so the caller's `barCode` never gets
    // the sample prefix.
    options.barCode = [&code](platform::PageCanvas& canvas, const QRect& card, const QString& number) {
      code.draw(canvas, card, number);
    };
    platform::PrinterSetup printer(paper);
    platform::PageDocument doc(printer);
    models::LancementImpressionLMI(doc, model, {}, options);
    int cards = 0;
    for (const platform::PageOp& op : doc.page(0).ops)
      cards += op.kind == platform::PageOp::Ean13;
    // Because the comparison is strict, the earlier model wins a tie. Since `mostCards` starts at
    // 0, a page that draws no code never wins, and the result stays empty.
    if (doc.codesLeftOut() == 0 && cards > mostCards) {
      roomiest = name;
      mostCards = cards;
    }
  }
  return roomiest;
}

} // namespace printing
