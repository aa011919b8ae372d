#pragma once

#include "platform/PageDocument.h"
#include "platform/PrintPages.h"

#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace platform {

// What a print came to. Nothing reaches the printer unless it is `Printed`.
enum class PrintOutcome {
  Printed,
  Cancelled,
  PrinterGone,  // the printer or its print service cannot be reached
  Refused,      // the printer or the paper was refused
  Failed,       // the job could not be written or sent
  DoesNotFit,   // some pages have ink where the printer's paper is not printed
  CodesLeftOut, // on that paper more cards go without their code than on the one shown
  NoPage,       // the pages chosen are not in the document
};

struct PrintResult {
  PrintOutcome outcome = PrintOutcome::Cancelled;
  QString printer; // the printer's name, or the file printed to
  QString paper;   // the name of the paper chosen
  QString detail;  // what the printing system answered, or the pages over the edge ("2, 5")
  int count = 0;   // the pages over the edge, or the cards without their code
};

// Lays the document out again on the document given, which takes the chosen paper.
using LayOutOnPaper = std::function<void(PageDocument&)>;

// Prints `pages` (from 0, in that order) on `printer` in full-page mode, each page in its own
// size and orientation; `detail` takes what the print service answered a job it did not take.
// Nothing is painted when the printer refuses the layout of a page.
PrintOutcome printPages(const PageDocument& document, QPrinter& printer, const std::vector<int>& pages,
                        QString* detail = nullptr);

// What follows the print dialog: the document laid out again by `layOut` on the paper of
// `printer` (the pages of `shown` when there is no `layOut`), kept off the edge it does not
// print, then the pages of `choice` printed as the job `docName` when it fits that paper and
// the printer can be reached.
PrintResult printOnPaper(const PageDocument& shown, QPrinter& printer, const PageChoice& choice,
                         const QString& docName, const LayOutOnPaper& layOut);

// The system's print dialog over `parent` for the document `shown`: every page, a range, or a
// list of pages and ranges, odd or even, in reverse, in copies; once it is accepted,
// `printOnPaper` under a wait cursor.
PrintResult printWithDialog(const PageDocument& shown, QWidget* parent, const QString& docName,
                            const LayOutOnPaper& layOut = {});

// The system's default printer with its paper; none when no printer is installed.
std::optional<PrinterSetup> systemDefaultPrinter();

} // namespace platform
