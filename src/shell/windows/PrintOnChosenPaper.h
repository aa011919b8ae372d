#pragma once

#include "platform/windows/PrinterOutput.h"

class InterfaceTexts;

// Prints `shown` through the print dialog, laid out again by `layOut` on the paper chosen
// (platform::printWithDialog), and tells the organiser in the interface's language why nothing
// was printed when it was not.
void printOnChosenPaper(const InterfaceTexts& texts, const platform::PageDocument& shown, QWidget* parent,
                        const QString& docName, const platform::LayOutOnPaper& layOut = {});

// What to tell of a print that did not go out; nothing for one printed or cancelled.
QString printOutcomeText(const InterfaceTexts& texts, const platform::PrintResult& result);
