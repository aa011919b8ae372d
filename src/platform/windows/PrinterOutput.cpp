// The system's printers: the default printer's paper, and printing a page document.
#include "platform/windows/PrinterOutput.h"

#include "platform/PagedOutput.h"

#include <QApplication>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

bool printPages(const PageDocument& document, QPrinter& printer, int from, int to) {
  from = std::max(from, 1);
  to = std::min(to, document.pageCount());
  if (from > to) return false;
  printer.setFullPage(true);
  return paintPages(document, printer, from - 1, to);
}

void printWithDialog(const PageDocument& document, QWidget* parent, const QString& docName) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setMinMax(1, std::max(1, document.pageCount()));
  dialog.setPrintRange(QAbstractPrintDialog::AllPages);
  if (dialog.exec() != QDialog::Accepted) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct RestoreCursor {
    ~RestoreCursor() { QApplication::restoreOverrideCursor(); }
  } restore;
  printer.setDocName(docName);
  if (dialog.printRange() == QAbstractPrintDialog::AllPages)
    printPages(document, printer, 1, document.pageCount());
  else if (dialog.printRange() == QAbstractPrintDialog::PageRange)
    printPages(document, printer, dialog.fromPage(), dialog.toPage());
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
