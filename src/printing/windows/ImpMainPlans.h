#pragma once

#include "printing/TombolaFiles.h"

#include <QStringList>

class InterfaceTexts;
class TMainForm;

// The print window's layouts of posters and raffle tickets: each lays out its pages in a
// new print window under the progress window, then refreshes the preview and thumbnails.
// The caller shows the window modally afterwards.

// Small posters, four to a page, with crop marks.
void FormCreatePlanAff(TMainForm& form, const InterfaceTexts& texts, const QStringList& ValSl, int QteP);
// Large posters, one to an A4 page.
void FormCreatePlanAffGrd(TMainForm& form, const InterfaceTexts& texts, const QStringList& ValSl, int QteP);
// Raffle tickets `Lst` (five-digit numbers, in print order), four to a page, with their stubs.
void FormCreatePlanTbl(TMainForm& form, const InterfaceTexts& texts, const QStringList& Lst,
                       const printing::tombola::TombolaTemplate& template_);
