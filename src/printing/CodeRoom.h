#pragma once

#include "platform/PrinterSetup.h"
#include "printing/CardLayouts.h"

#include <QString>

class DataPaths;
class InterfaceTexts;

// Where a model leaves some cards no room for their codes, the print window names a model
// of the same game that has room for every code on `paper`, in the same corner.
namespace printing {

// The built-in model of the game (`bingo`) with the most cards to a page that keeps the code
// of every card in the corner of `barCode`; empty when none does.
QString modelWithRoomForCodes(const InterfaceTexts& texts, const DataPaths& paths, bool bingo,
                              const CardBarCode& barCode, QSize paper);

} // namespace printing
