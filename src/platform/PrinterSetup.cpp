/*
 * Keeps the paper and orientation that documents share. They are read once from the default
 * printer through an installed reader.
 */
#include "platform/PrinterSetup.h"

#include <cmath>

namespace platform {

QSize paperUnits(double widthMm, double heightMm) {
  return QSize(int(std::lround(widthMm * 100)), int(std::lround(heightMm * 100)));
}

PrinterSetup::PrinterSetup(QSize paper, Orientation orientation) : paper_(paper), orientation_(orientation) {}

namespace {
std::function<std::optional<PrinterSetup>()> systemReader;
} // namespace

void PrinterSetup::setSystemReader(std::function<std::optional<PrinterSetup>()> reader) {
  systemReader = std::move(reader);
}

PrinterSetup& PrinterSetup::current() {
  // Built on the first call only, so a reader set later is never used; a reader that returns
  // nothing leaves A4 portrait.
  static PrinterSetup printer = systemReader ? systemReader().value_or(PrinterSetup()) : PrinterSetup();
  return printer;
}

} // namespace platform
