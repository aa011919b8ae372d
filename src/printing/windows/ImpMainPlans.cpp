#include "printing/windows/ImpMainPlans.h"

#include "platform/Notices.h"
#include "platform/Progress.h"
#include "platform/windows/PrintPreview.h"
#include "platform/windows/ThumbnailPreview.h"
#include "printing/AfficheDrawing.h"
#include "printing/TombolaLayout.h"
#include "printing/windows/ImpMain.h"
#include "shell/InterfaceTexts.h"
#include "texts/ImpMain.h"

#include <optional>

namespace {

// Runs a layout under the progress window, which goes however the layout ends.
void runPlan(TMainForm& form, const InterfaceTexts& texts,
             const std::function<void(platform::PageDocument&, const CardLayoutContext&)>& layout) {
  CardLayoutContext context;
  context.pageText = texts.text(texts::CreatingPagePrefix);
  std::optional<platform::ProgressJob> gauge;
  context.progress = [&](const QString& text, int position, int maximum) {
    if (!gauge) gauge.emplace(maximum);
    gauge->step(text, position);
  };
  layout(form.document(), context);
  gauge.reset();
  form.ThumbnailPreview->documentChanged();
  form.PrintPreview->documentChanged();
}

} // namespace

void FormCreatePlanAff(TMainForm& form, const InterfaceTexts& texts, const QStringList& ValSl, int QteP) {
  int cut = 0;
  runPlan(form, texts, [&](platform::PageDocument& doc, const CardLayoutContext& context) {
    cut = printing::affiche::layoutSmallPosters(doc, ValSl, QteP, context);
  });
  // Said before anything prints, as a model's cards left without a code are.
  if (cut > 0) platform::notices().showMessage(texts.text(texts::PosterLinesCutShort).arg(cut));
}

void FormCreatePlanAffGrd(TMainForm& form, const InterfaceTexts& texts, const QStringList& ValSl, int QteP) {
  runPlan(form, texts, [&](platform::PageDocument& doc, const CardLayoutContext& context) {
    printing::affiche::layoutLargePosters(doc, ValSl, QteP, context);
  });
}

void FormCreatePlanTbl(TMainForm& form, const InterfaceTexts& texts, const QStringList& Lst,
                       const printing::tombola::TombolaTemplate& template_) {
  runPlan(form, texts, [&](platform::PageDocument& doc, const CardLayoutContext& context) {
    printing::tombola::layoutTickets(doc, Lst, template_, context);
  });
}
