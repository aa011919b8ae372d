#include "platform/PrinterSetup.h"

#include <QPageSize>
#include <QPrinterInfo>

#include <cmath>

namespace platform {

QSize paperUnits(double widthMm, double heightMm) {
  return QSize(int(std::lround(widthMm * 100)), int(std::lround(heightMm * 100)));
}

PrinterSetup::PrinterSetup(QSize paper, Orientation orientation) : paper_(paper), orientation_(orientation) {}

PrinterSetup& PrinterSetup::current() {
  static PrinterSetup printer = [] {
    PrinterSetup setup;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
      setup.setInstalled(true);
      const QSizeF mm = info.defaultPageSize().size(QPageSize::Millimeter);
      if (mm.width() > 0 && mm.height() > 0)
        setup.setPaper(paperUnits(std::min(mm.width(), mm.height()), std::max(mm.width(), mm.height())));
    }
    return setup;
  }();
  return printer;
}

} // namespace platform
