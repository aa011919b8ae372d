// The system's printers: the default printer's paper, and printing a page document on the
// paper and printer the print dialog chose.
#include "platform/windows/PrinterOutput.h"

#include "platform/PageInk.h"
#include "platform/PagedOutput.h"
#include "platform/PrintPages.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>

#include <cups/cups.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The print dialog, taking the lists of pages its "Pages" field offers ("1,3", "3-4"), which
// the dialog itself refuses whatever is typed: the list is read here and the dialog is told to
// print every page, of which the list is then taken, with the odd or even pages chosen.
class PageListDialog : public QPrintDialog {
public:
  using QPrintDialog::QPrintDialog;

  // The pages listed, and which of them, when the field was chosen.
  std::optional<PageRanges> listed;
  PageChoice::Set listedSet = PageChoice::Set::All;

  void accept() override {
    auto* pagesButton = findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
    auto* pagesText = findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
    auto* allButton = findChild<QRadioButton*>(QStringLiteral("printAll"));
    auto* pageSet = findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
    listed.reset();
    const std::optional<PageRanges> ranges = pagesButton && pagesText && allButton && pagesButton->isChecked()
                                                 ? pageRangesOf(pagesText->text())
                                                 : std::nullopt;
    if (!ranges) return QPrintDialog::accept(); // its own message for what is no list
    const int set = pageSet ? pageSet->currentIndex() : 0;
    allButton->setChecked(true);
    if (pageSet) pageSet->setCurrentIndex(0); // the printer would count the pages of the list
    QPrintDialog::accept();
    if (result() == QDialog::Accepted) {
      listed = ranges;
      listedSet = set == 1 ? PageChoice::Set::Odd : set == 2 ? PageChoice::Set::Even : PageChoice::Set::All;
      return;
    }
    // Still open on another of its checks: the field shows as it was chosen.
    pagesButton->setChecked(true);
    if (pageSet) pageSet->setCurrentIndex(set);
  }
};

bool printsToFile(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty();
}

PageChoice choiceOf(const PageListDialog& dialog, const QPrinter& printer) {
  PageChoice choice;
  if (dialog.listed) {
    choice.ranges = *dialog.listed;
    choice.set = dialog.listedSet;
  } else if (printer.printRange() == QPrinter::PageRange) {
    for (const QPageRanges::Range& range : printer.pageRanges().toRangeList())
      choice.ranges.emplace_back(range.from, range.to);
  }
  choice.reverse = printer.pageOrder() == QPrinter::LastPageFirst;
  // A print service makes the copies itself; a file is given them page by page.
  if (!printer.supportsMultipleCopies()) {
    choice.copies = printer.copyCount();
    choice.collate = printer.collateCopies();
  }
  return choice;
}

// What the print service answered the job, once it was handed over.
PrintOutcome serviceOutcome(ipp_status_t status) {
  switch (status) {
  case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
  case IPP_STATUS_ERROR_FORBIDDEN:
  case IPP_STATUS_ERROR_NOT_AUTHORIZED:
  case IPP_STATUS_ERROR_NOT_POSSIBLE:
  case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
  case IPP_STATUS_ERROR_ATTRIBUTES_OR_VALUES: return PrintOutcome::Refused;
  case IPP_STATUS_ERROR_NOT_FOUND:
  case IPP_STATUS_ERROR_GONE:
  case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
  case IPP_STATUS_ERROR_DEVICE: return PrintOutcome::PrinterGone;
  default: return PrintOutcome::Failed;
  }
}

// The widest margin a printer leaves unprinted on the paper of `layout`, in `units`.
double widest(QPageLayout layout, QPageLayout::Unit units) {
  layout.setUnits(units);
  const QMarginsF least = layout.minimumMargins();
  return std::max({least.left(), least.top(), least.right(), least.bottom(), 0.0});
}

QString pageNumbers(const std::vector<int>& pages) {
  QStringList numbers;
  for (int page : pages)
    numbers << QString::number(page + 1);
  return numbers.join(QStringLiteral(", "));
}

} // namespace

PrintOutcome printPages(const PageDocument& document, QPrinter& printer, const std::vector<int>& pages,
                        QString* detail) {
  printer.setFullPage(true);
  // The margins the printer asks of a layout, the same on every side, whichever way it is turned.
  const double margins = widest(printer.pageLayout(), QPageLayout::Point);
  if (pages.empty()) return PrintOutcome::NoPage;
  if (!takesEveryLayout(document, printer, pages, margins)) return PrintOutcome::Refused;
  const bool painted = paintPages(document, printer, pages, margins);
  // Qt hands the job to the print service as the painting ends, and does not say what it answered.
  if (!printsToFile(printer) && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
    // Its words go inside a sentence of the program's own.
    if (detail) *detail = QString::fromUtf8(cupsLastErrorString()).trimmed();
    if (detail && detail->endsWith(u'.')) detail->chop(1);
    return serviceOutcome(cupsLastError());
  }
  return painted ? PrintOutcome::Printed : PrintOutcome::Failed;
}

PrintResult printOnPaper(const PageDocument& shown, QPrinter& printer, const PageChoice& choice,
                         const QString& docName, const LayOutOnPaper& layOut) {
  const bool toFile = printsToFile(printer);
  const QPageLayout chosen = printer.pageLayout();
  PrintResult result{PrintOutcome::Printed,
                     toFile ? printer.outputFileName() : printer.printerName(),
                     chosen.pageSize().name(),
                     {},
                     0};
  const auto fail = [&](PrintOutcome outcome, const QString& detail = {}, int count = 0) {
    result.outcome = outcome;
    result.detail = detail;
    result.count = count;
    return result;
  };
  // The dialog keeps the printer it listed, gone since or with its print service stopped.
  if (!toFile && QPrinterInfo::printerInfo(printer.printerName()).isNull())
    return fail(PrintOutcome::PrinterGone);

  // The pages laid out on the paper chosen, kept off the edge its printer leaves white.
  const QSizeF mm = chosen.pageSize().size(QPageSize::Millimeter);
  PrinterSetup paper(paperUnits(std::min(mm.width(), mm.height()), std::max(mm.width(), mm.height())));
  paper.setEdge(int(std::ceil(widest(chosen, QPageLayout::Millimeter) * 100)));
  PageDocument laidOut(paper);
  if (layOut) layOut(laidOut);
  const PageDocument& document = layOut ? laidOut : shown;

  if (const std::vector<int> over = pagesOverTheEdge(document); !over.empty())
    return fail(PrintOutcome::DoesNotFit, pageNumbers(over), int(over.size()));
  if (document.codesLeftOut() > shown.codesLeftOut())
    return fail(PrintOutcome::CodesLeftOut, {}, document.codesLeftOut() - shown.codesLeftOut());
  const std::vector<int> pages = pagesToPrint(choice, document.pageCount());
  if (pages.empty()) return fail(PrintOutcome::NoPage, QString::number(document.pageCount()));

  printer.setDocName(docName);
  QString detail;
  const PrintOutcome outcome = printPages(document, printer, pages, &detail);
  return outcome == PrintOutcome::Printed ? result : fail(outcome, detail);
}

PrintResult printWithDialog(const PageDocument& shown, QWidget* parent, const QString& docName,
                            const LayOutOnPaper& layOut) {
  QPrinter printer(QPrinter::HighResolution);
  PageListDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setMinMax(1, std::max(1, shown.pageCount()));
  dialog.setPrintRange(QAbstractPrintDialog::AllPages);
  if (dialog.exec() != QDialog::Accepted) return {};
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct RestoreCursor {
    ~RestoreCursor() { QApplication::restoreOverrideCursor(); }
  } restore;
  return printOnPaper(shown, printer, choiceOf(dialog, printer), docName, layOut);
}

std::optional<PrinterSetup> systemDefaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return std::nullopt;
  PrinterSetup setup;
  setup.setInstalled(true);
  const QSizeF mm = info.defaultPageSize().size(QPageSize::Millimeter);
  if (mm.width() > 0 && mm.height() > 0)
    setup.setPaper(paperUnits(std::min(mm.width(), mm.height()), std::max(mm.width(), mm.height())));
  return setup;
}

} // namespace platform
