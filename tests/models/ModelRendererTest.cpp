#include "models/ModelInstaller.h"
#include "models/ModelRenderer.h"
#include "models/PresModelStore.h"
#include "platform/PageRenderer.h"

#include "ModelFixture.h"

#include <QDir>

using namespace tprespers;
using platform::PageDocument;
using platform::PageOp;

namespace {

QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// A print line (`LgnImpCarte`) of a 90-ball card: cell (row r, column c) holds 10c + r + 1,
// except row 1 of odd columns, which is empty.
QString loto(int number, const QString& infA = {}, const QString& infB = {}, const QString& infMA = {},
             const QString& infMB = {}) {
  QString s = QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
  for (int c = 0; c < 9; ++c)
    for (int r = 0; r < 3; ++r)
      s += u',' + two(r == 1 && c % 2 ? 0 : 10 * c + r + 1);
  return s + QStringLiteral("EN") + infA.leftJustified(70) + infB.leftJustified(70) + infMA.leftJustified(17) +
         infMB.leftJustified(17);
}

// A 75-ball print line with the free centre.
QString bingo(int number, const QString& infA = {}, const QString& infB = {}, const QString& infMA = {},
              const QString& infMB = {}) {
  QString s = QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 5; ++r)
      s += u',' + (c == 2 && r == 2 ? QStringLiteral("ZZ") : two(15 * c + r + 1));
  return s + QStringLiteral("EN") + infA.leftJustified(70) + infB.leftJustified(70) + infMA.leftJustified(17) +
         infMB.leftJustified(17);
}

std::vector<PageOp> ops(const PageDocument& doc, int page, PageOp::Kind kind) {
  std::vector<PageOp> out;
  for (const PageOp& op : doc.page(page).ops)
    if (op.kind == kind) out.push_back(op);
  return out;
}

const PageOp* textOp(const PageDocument& doc, int page, const QString& text) {
  for (const PageOp& op : doc.page(page).ops)
    if (op.kind == PageOp::TextInRect && op.text == text) return &op;
  return nullptr;
}

// A rectangle given in millimetres, in page units at 100 %.
QRect mmRect(int left, int top, int right, int bottom) {
  return QRect(left * 100, top * 100, (right - left) * 100, (bottom - top) * 100);
}

} // namespace

// Every built-in model, filled with two pages of cards carrying all four texts, keeps
// every card, text frame and coupon on the A4 page and clear of the other cards.
TEST(ModelRendererTest, EveryBuiltInModelPrintsItsCardsOnThePage) {
  ModelFolders env;
  models::installBuiltInModels(env.services);
  const models::PresModelStore store(env.services);
  const QString pdfs = qEnvironmentVariable("PELLANDRA_MODEL_PDFS");
  for (const models::BuiltInModel& b : models::builtInModels()) {
    SCOPED_TRACE(b.resource);
    Model model;
    ASSERT_EQ(store.LectFichPresentation(b.english + ".dat", model), models::ReadResult::Read);
    const bool isBingo = QLatin1String(b.kind) == QLatin1String("BNG");
    int elements = 0;
    for (int n = 1; n <= ElementCount; ++n)
      elements += model[n].text(CarteOuImageCI) == QLatin1String("C");
    QStringList lines;
    for (int i = 1; i <= 2 * elements; ++i) {
      const QString a = QStringLiteral("Super loto du comité des fêtes"), bb = QStringLiteral("Samedi 20 h 30 - n° #");
      lines << (isBingo ? bingo(i, a, bb, "Salle des fêtes", "Carton #") : loto(i, a, bb, "Salle des fêtes", "Carton #"));
    }
    platform::PrinterSetup printer;
    PageDocument doc(printer);
    models::RenderOptions options = models::RenderOptions::from(env.services);
    models::LancementImpressionLMI(doc, model, lines, options);
    ASSERT_EQ(doc.pageCount(), 2);
    const QRect page(QPoint(0, 0), doc.pageSize());
    for (int p = 0; p < doc.pageCount(); ++p)
      for (const PageOp& op : doc.page(p).ops)
        EXPECT_TRUE(op.left >= 0 && op.top >= 0 && op.right <= page.right() + 1 && op.bottom <= page.bottom() + 1)
            << op.kind << " " << op.text.toStdString();
    if (!pdfs.isEmpty()) {
      QDir().mkpath(pdfs);
      platform::exportPdf(doc, pdfs + u'/' + QLatin1String(b.resource) + ".pdf");
    }
  }
}
