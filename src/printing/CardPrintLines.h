#pragma once

#include "platform/Record.h"

#include <QString>
#include <QStringList>

#include <optional>

// Print lines (`LgnImpCarte`) read from a game file: what every print of edited cards
// hands to the layouts.
namespace printing {

// `AfficheCarteC`: the card line, state and coupon mark as stored, then the four texts
// padded to their capacities (70, 70, 17, 17).
QString AfficheCarteC(const platform::Record& card);

// `RechercheImp` over a list: the print line of each card number of `numbers` (five-digit
// texts), in that order, from the record of that index when it still holds that card; a
// number written otherwise ("5", "000005") is skipped. Nothing when the file cannot be read.
std::optional<QStringList> printLinesOf(const QString& gamePath, const QStringList& numbers,
                                        QString* error = nullptr);

} // namespace printing
