#pragma once

#include "platform/PageDocument.h"

#include <optional>

class QPrinter;
class QWidget;

namespace platform {

// Prints pages `from` to `to` (from 1, both included) in full-page mode, each page in
// the document's paper size and orientation. False when the printer cannot start.
bool printPages(const PageDocument& document, QPrinter& printer, int from, int to);

// The system's print dialog over `parent`, offering every page or a range of them; prints
// the pages chosen as the job `docName` under a wait cursor. Nothing when it is cancelled.
void printWithDialog(const PageDocument& document, QWidget* parent, const QString& docName);

// The system's default printer with its paper; none when no printer is installed.
std::optional<PrinterSetup> systemDefaultPrinter();

} // namespace platform
