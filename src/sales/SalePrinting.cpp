#include "sales/SalePrinting.h"

#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "printing/CardPrintLines.h"

namespace sales {

using namespace games::tcarte;

QStringList printLines(const QString& gamePath, const QStringList& cards) {
  QStringList lines;
  const platform::RecordFile file(gamePath, layout());
  const auto records = file.readAll();
  if (!records) return lines;
  for (const QString& card : cards) {
    const auto index = static_cast<std::size_t>(card.toULongLong());
    if (index == 0 || index >= records->size()) continue;
    const platform::Record& r = (*records)[index];
    if (!r.textBytes(LgnCarte).startsWith(card.toLatin1())) continue;
    lines.append(printing::AfficheCarteC(r));
  }
  return lines;
}

PrintMode printMode(const QString& InfImp) {
  if (InfImp.isEmpty() || InfImp == u"D") return PrintMode::Ask;
  if (InfImp == u"A") return PrintMode::Preview;
  if (InfImp == u"J") return PrintMode::Never;
  if (InfImp == u"S") return PrintMode::Direct;
  return PrintMode::Nothing;
}

} // namespace sales
