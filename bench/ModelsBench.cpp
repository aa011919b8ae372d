// The model renderer's hot path: a whole game laid out through a built-in model that
// carries a picture on every page, with bar codes.
#include "models/ModelInstaller.h"
#include "models/ModelRenderer.h"
#include "models/PresModelStore.h"
#include "printing/CardLayouts.h"
#include "shell/Services.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QStringList gameLines(int count) {
  QStringList lines;
  for (int n = 1; n <= count; ++n) {
    QString s = QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 3; ++r)
        s +=
            QStringLiteral(",%1").arg((r + c + n) % 3 == 0 ? 0 : 10 * c + 1 + r * 3, 2, 10, QLatin1Char('0'));
    lines << s + QStringLiteral("EN") + QStringLiteral("Super loto").leftJustified(70) +
                 QStringLiteral("Samedi 20 h 30 - n° #").leftJustified(70) + QString(34, u' ');
  }
  return lines;
}

// "3 Cards per page" with a 1600 x 1200 JPEG picture of the library in its free corner.
struct ModelWithPicture {
  QTemporaryDir home;
  ShellServices services{QStringLiteral("Eng"), QStringLiteral("ZWK"), home.path()};
  tprespers::Model model;

  ModelWithPicture() {
    for (const QString& f : {services.STR_CHEM_PRES, services.STR_CHEM_PRES_BNG, services.STR_CHEM_PRES_IMG})
      QDir().mkpath(services.fullPath(f));
    models::installBuiltInModels(services);
    QImage picture(1600, 1200, QImage::Format_RGB32);
    picture.fill(QColor(30, 90, 160));
    picture.save(services.fullPath(services.STR_CHEM_PRES_IMG_SL) + "logo.jpg");
    models::PresModelStore(services).LectFichPresentation("3 Cards per page.dat", model);
    tprespers::Element& e = model[4];
    e.setText(tprespers::CarteOuImageCI, "I");
    e.setText(tprespers::CarteOuImageVisibleYNI, "Y");
    e.setText(tprespers::ValidePourImpressYN, "Y");
    e.setText(tprespers::NomFichierImage, "logo.jpg");
    e.setNumber(tprespers::ImageLeftDmr, 80);
    e.setNumber(tprespers::ImageTopDmr, 5);
    e.setNumber(tprespers::ImageLong, 50);
    e.setNumber(tprespers::ImageLarg, 25);
  }
};

void BM_LayOutCardsThroughAModelWithAPicture(benchmark::State& state) {
  ModelWithPicture fixture;
  const QStringList lines = gameLines(int(state.range(0)));
  CardBarCode barCode;
  barCode.BC_POS = QStringLiteral("BD");
  barCode.BC_PREFIX_PPAL = QStringLiteral("1234567");
  models::RenderOptions options = models::RenderOptions::from(fixture.services);
  int decoded = 0;
  const auto load = options.picture;
  options.picture = [&](const QString& name) {
    ++decoded;
    return load(name);
  };
  options.barCode = [&](platform::PageCanvas& canvas, const QRect& card, const QString& number, int m) {
    barCode.draw(canvas, card, number, m);
  };
  platform::PrinterSetup printer;
  int pictures = 0;
  for (auto _ : state) {
    platform::PageDocument doc(printer);
    models::LancementImpressionLMI(doc, fixture.model, lines, options);
    state.PauseTiming();
    pictures = 0;
    for (int p = 0; p < doc.pageCount(); ++p)
      for (const platform::PageOp& op : doc.page(p).ops)
        pictures += op.kind == platform::PageOp::Picture;
    state.ResumeTiming();
  }
  // Pictures are decoded once per job, however many pages show them.
  state.counters["decoded per job"] = double(decoded) / double(state.iterations());
  state.counters["pictures drawn"] = pictures;
}
BENCHMARK(BM_LayOutCardsThroughAModelWithAPicture)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
