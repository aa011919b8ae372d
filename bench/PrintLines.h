#pragma once

#include "printing/CardLayouts.h"

#include <QString>
#include <QStringList>

// Print lines of `count` 90-ball cards with their texts, for the layout benchmarks.
inline QStringList gameLines(int count, const QString& lowerText = QStringLiteral("Samedi 20 h 30")) {
  QStringList lines;
  for (int n = 1; n <= count; ++n) {
    QString s = QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 3; ++r)
        s +=
            QStringLiteral(",%1").arg((r + c + n) % 3 == 0 ? 0 : 10 * c + 1 + r * 3, 2, 10, QLatin1Char('0'));
    lines << s + QStringLiteral("EN") + QStringLiteral("Super loto").leftJustified(70) +
                 lowerText.leftJustified(70) + QString(34, u' ');
  }
  return lines;
}

// A game's bar code at the bottom right of every card.
inline CardBarCode gameBarCode() {
  CardBarCode barCode;
  barCode.BC_POS = QStringLiteral("BD");
  barCode.BC_PREFIX_PPAL = QStringLiteral("1234567");
  return barCode;
}
