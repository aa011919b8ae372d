/*
 * Turns the result of printing through the platform's print dialog into a message in the
 * interface's language, shown in an error box unless the print went out or was cancelled.
 */
#include "shell/windows/PrintOnChosenPaper.h"

#include "platform/Notices.h"
#include "shell/InterfaceTexts.h"
#include "texts/Common.h"

QString printOutcomeText(const InterfaceTexts& texts, const platform::PrintResult& result) {
  using platform::PrintOutcome;
  // Refused and Failed fall back to the no-answer text when the printer gave no detail, while
  // DoesNotFit and NoPage use the detail as it stands.
  const QString answer = result.detail.isEmpty() ? texts.text(texts::PrintNoAnswer) : result.detail;
  switch (result.outcome) {
  case PrintOutcome::Printed:
  case PrintOutcome::Cancelled: return {};
  case PrintOutcome::PrinterGone: return texts.text(texts::PrintPrinterGone).arg(result.printer);
  case PrintOutcome::Refused: return texts.text(texts::PrintRefused).arg(result.printer, answer);
  case PrintOutcome::Failed: return texts.text(texts::PrintFailed).arg(result.printer, answer);
  case PrintOutcome::DoesNotFit:
    return texts.text(texts::PrintDoesNotFitPaper).arg(result.paper, result.printer, result.detail);
  case PrintOutcome::CodesLeftOut:
    // The paper and printer fill the first two places, and the second arg call puts the count in
    // the next one.
    return texts.text(texts::PrintCodesLeftOutOnPaper).arg(result.paper, result.printer).arg(result.count);
  case PrintOutcome::NoPage: return texts.text(texts::PrintNoPageChosen).arg(result.detail);
  }
  return {};
}

void printOnChosenPaper(const InterfaceTexts& texts, const platform::PageDocument& shown, QWidget* parent,
                        const QString& docName, const platform::LayOutOnPaper& layOut) {
  const QString told = printOutcomeText(texts, platform::printWithDialog(shown, parent, docName, layOut));
  // An empty text means the document was printed or cancelled, so no box appears.
  if (!told.isEmpty()) platform::notices().errorBox(told);
}
