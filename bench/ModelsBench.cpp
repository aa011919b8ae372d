// The model renderer's hot path: a whole game laid out through a built-in model that
// carries a picture on every page, with bar codes.
#include "models/ModelInstaller.h"
#include "models/ModelRenderer.h"
#include "models/PresModelStore.h"
#include "printing/CardLayouts.h"
#include "shell/Services.h"
#include "support/ModelFolders.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "PrintLines.h"

namespace {

// The same lines as gameLines, with a lower text that holds a '#'.
QStringList gameLinesWithNumber(int count) {
  return gameLines(count, QStringLiteral("Samedi 20 h 30 - n° #"));
}

// "3 Cards per page" with a 1600 x 1200 JPEG picture of the library in its free corner.
struct ModelWithPicture {
  // Members are initialised in declaration order, so the temporary home exists before services is
  // built on its path.
  QTemporaryDir home;
  ShellServices services{QStringLiteral("Eng"), QStringLiteral("ZWK"), home.path()};
  models::tprespers::Model model;

  ModelWithPicture() {
    // The folders and built-in models must exist before the picture is saved into the image folder
    // and the model is read.
    makeModelFolders(services);
    models::installBuiltInModels(services, services);
    QImage picture(1600, 1200, QImage::Format_RGB32);
    picture.fill(QColor(30, 90, 160));
    picture.save(services.fullPath(services.STR_CHEM_PRES_IMG_SL) + "logo.jpg");
    models::PresModelStore(services, services).LectFichPresentation("3 Cards per page.dat", model);
    // Element 4 becomes a visible, printable picture of logo.jpg, placed at 80, 5 and sized 50 by
    // 25 in the model's units.
    models::tprespers::Element& e = model[4];
    e.setText(models::tprespers::CarteOuImageCI, "I");
    e.setText(models::tprespers::CarteOuImageVisibleYNI, "Y");
    e.setText(models::tprespers::ValidePourImpressYN, "Y");
    e.setText(models::tprespers::NomFichierImage, "logo.jpg");
    e.setNumber(models::tprespers::ImageLeftDmr, 80);
    e.setNumber(models::tprespers::ImageTopDmr, 5);
    e.setNumber(models::tprespers::ImageLong, 50);
    e.setNumber(models::tprespers::ImageLarg, 25);
  }
};

void BM_LayOutCardsThroughAModelWithAPicture(benchmark::State& state) {
  ModelWithPicture fixture;
  const QStringList lines = gameLinesWithNumber(int(state.range(0)));
  CardBarCode barCode = gameBarCode();
  models::RenderOptions options = models::RenderOptions::from(fixture.services, fixture.services);
  int decoded = 0;
  // The model's own loader is wrapped so that every decode across all iterations is counted.
  const auto load = options.picture;
  options.picture = [&](const QString& name) {
    ++decoded;
    return load(name);
  };
  options.barCode = [&](platform::PageCanvas& canvas, const QRect& card, const QString& number) {
    barCode.draw(canvas, card, number);
  };
  platform::PrinterSetup printer;
  int pictures = 0;
  for (auto _ : state) {
    platform::PageDocument doc(printer);
    models::LancementImpressionLMI(doc, fixture.model, lines, options);
    // Counting picture operations is paused, so only the layout is timed. Because `pictures` is
    // reset each time, the counter reports the last job.
    state.PauseTiming();
    pictures = 0;
    for (int p = 0; p < doc.pageCount(); ++p)
      for (const platform::PageOp& op : doc.page(p).ops)
        pictures += op.kind == platform::PageOp::Picture;
    state.ResumeTiming();
  }
  // Pictures are decoded once per job, however many pages show them.
  state.counters["decoded per job"] = double(decoded) / double(state.iterations());
  // For example, 3 iterations with 3 decodes give 1.0 per job.
  state.counters["pictures drawn"] = pictures;
}
// Run with 1,000 cards and with 10,000 cards.
BENCHMARK(BM_LayOutCardsThroughAModelWithAPicture)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
