#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <optional>

// The three print settings of the fixed layouts, `PrCol`, `PrBl` and `PrSz`, and the
// 17 print colours `TabCouleurs` whose position `PrCol` stores.
struct PrintColour {
  QColor colour;
  const char* name;
};
extern const std::array<PrintColour, 17> TabCouleurs;

struct PrintSettings {
  QColor lineColour = Qt::black; // PrCol: the card's lines
  std::optional<bool> bold;      // PrBl: "O" bold, "N" regular, otherwise unchanged
  int numberSize = 26;           // PrSz: 22, 24, 26, 28 or 30
  bool numberSizeValid = true;   // false when PrSz was missing or another value

  // From the stored texts. `PrCol` that is not an index from 0 to 16 prints black.
  static PrintSettings fromValues(const QString& prCol, const QString& prBl, const QString& prSz);
  // From the settings store.
  static PrintSettings read();
  // The same, and a missing or unknown `PrSz` is stored back as "26", the size then used:
  // what the 75-ball layouts read.
  static PrintSettings readStoringSize();
};
