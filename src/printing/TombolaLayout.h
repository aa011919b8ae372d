#pragma once

#include "platform/PageDocument.h"
#include "printing/CardLayouts.h"
#include "printing/TombolaFiles.h"

// Raffle tickets with their stubs: one ticket, as the template's preview shows it, and
// the print window's layout of four tickets to a portrait page.
namespace printing::tombola {

// The ticket `number` (five digits) with its stub, its top at the vertical origin `Y`.
void drawTicket(platform::PageCanvas& canvas, const TombolaTemplate& texts, const QString& number, int Y);

// `FormCreatePlanTbl`: the tickets of `Lst` in its order, four to a page.
void layoutTickets(platform::PageDocument& doc, const QStringList& Lst, const TombolaTemplate& texts,
                   const CardLayoutContext& context);

} // namespace printing::tombola
