/*
 * Turns chosen card records of a game file into print lines. printLinesOf reads every record once,
 * then reaches each requested card directly by the index its number names. AfficheCarteC joins
 * that record's stored fields into one line.
 */
#include "printing/CardPrintLines.h"

#include "games/TCarte.h"
#include "platform/RecordFile.h"

namespace printing {

QString AfficheCarteC(const platform::Record& card) {
  using namespace games::tcarte;
  // leftJustified without truncation pads a short text but keeps a longer one whole. The line
  // length is therefore fixed only while each text fits its width.
  return card.text(LgnCarte) + card.text(EtatCarte) + card.text(Coupon) + card.text(InfA).leftJustified(70) +
         card.text(InfB).leftJustified(70) + card.text(InfMA).leftJustified(17) +
         card.text(InfMB).leftJustified(17);
}

std::optional<QStringList> printLinesOf(const QString& gamePath, const QStringList& numbers, QString* error) {
  const auto records = platform::RecordFile(gamePath, games::tcarte::layout()).readAll(error);
  if (!records) return std::nullopt;
  QStringList lines;
  lines.reserve(numbers.size());
  for (const QString& number : numbers) {
    bool ok = false;
    const int index = number.toInt(&ok);
    // Index 0 and indexes past the last record are skipped.
    if (!ok || index <= 0 || index >= int(records->size())) continue;
    // The number must be the card's own five digits, and the record must still hold that card.
    const QString five = QStringLiteral("%1").arg(index, 5, 10, QChar(u'0'));
    const platform::Record& card = (*records)[index];
    // "00005" matches and is printed. "5" also converts to 5, but it differs from "00005", so it
    // is skipped.
    if (number == five && card.text(games::tcarte::LgnCarte).startsWith(five)) lines << AfficheCarteC(card);
  }
  return lines;
}

} // namespace printing
