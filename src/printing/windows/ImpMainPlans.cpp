#include "printing/windows/ImpMainPlans.h"

#include "platform/Notices.h"
#include "printing/AfficheDrawing.h"
#include "printing/TombolaLayout.h"
#include "printing/windows/ImpMain.h"
#include "shell/InterfaceTexts.h"
#include "texts/ImpMain.h"

#include <memory>

void FormCreatePlanAff(TMainForm& form, const InterfaceTexts& texts, const QStringList& ValSl, int QteP) {
  // The lines cut short are the same on any paper: the posters are drawn on an A4 page.
  auto cut = std::make_shared<int>(0);
  form.layOut([ValSl, QteP, cut](platform::PageDocument& doc, const CardLayoutContext& context) {
    *cut = printing::affiche::layoutSmallPosters(doc, ValSl, QteP, context);
  });
  // Said before anything prints, as a model's cards left without a code are.
  if (*cut > 0) platform::notices().showMessage(texts.text(texts::PosterLinesCutShort).arg(*cut));
}

void FormCreatePlanAffGrd(TMainForm& form, const InterfaceTexts&, const QStringList& ValSl, int QteP) {
  form.layOut([ValSl, QteP](platform::PageDocument& doc, const CardLayoutContext& context) {
    printing::affiche::layoutLargePosters(doc, ValSl, QteP, context);
  });
}

void FormCreatePlanTbl(TMainForm& form, const InterfaceTexts&, const QStringList& Lst,
                       const printing::tombola::TombolaTemplate& template_) {
  form.layOut([Lst, template_](platform::PageDocument& doc, const CardLayoutContext& context) {
    printing::tombola::layoutTickets(doc, Lst, template_, context);
  });
}
