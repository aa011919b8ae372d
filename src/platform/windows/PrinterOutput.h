#pragma once

#include "platform/PageDocument.h"

#include <optional>

class QPrinter;

namespace platform {

// Prints pages `from` to `to` (from 1, both included) in full-page mode, each page in
// the document's paper size and orientation. False when the printer cannot start.
bool printPages(const PageDocument& document, QPrinter& printer, int from, int to);

// The system's default printer with its paper; none when no printer is installed.
std::optional<PrinterSetup> systemDefaultPrinter();

} // namespace platform
