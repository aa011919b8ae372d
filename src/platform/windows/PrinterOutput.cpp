// The system's printers: the default printer's paper, and printing a page document.
#include "platform/windows/PrinterOutput.h"

#include "platform/PagedOutput.h"

#include <QPageSize>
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
