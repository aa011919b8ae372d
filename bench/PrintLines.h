#pragma once

#include "printing/CardLayouts.h"
#include "support/CardPrintLines.h"

#include <QString>
#include <QStringList>

// Print lines of `count` 90-ball cards with their texts, for the layout benchmarks: a
// third of the cells are empty, in places that move from card to card.
inline QStringList gameLines(int count, const QString& lowerText = QStringLiteral("Samedi 20 h 30")) {
  QStringList lines;
  for (int n = 1; n <= count; ++n)
    lines << printLine(
        cardLine(n, 3, 9, [n](int r, int c) { return (r + c + n) % 3 == 0 ? 0 : 10 * c + 1 + r * 3; }),
        {.infA = QStringLiteral("Super loto"), .infB = lowerText});
  return lines;
}

// A game's bar code at the bottom right of every card.
inline CardBarCode gameBarCode() {
  CardBarCode barCode;
  barCode.BC_POS = QStringLiteral("BD");
  barCode.BC_PREFIX_PPAL = QStringLiteral("1234567");
  return barCode;
}
