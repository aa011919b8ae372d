#pragma once

#include "games/NumberSet.h"

#include <QString>
#include <QStringView>

#include <array>

// A 90-ball card line ("00012,05,00,..." : the card number, then 27 cells column by column)
// turned into the set of numbers of each row, which is all the draw needs to check a card.
namespace draw {

struct Carte90 {
  QString number; // the first five characters of the line
  std::array<NumberSet, 3> rows;

  // Cells that are not two-digit numbers from 1 to 90 ("00", "VV", damaged text) hold
  // nothing; missing cells count as empty, so no line can make the draw fail.
  static Carte90 fromLine(QStringView line);
};

// "07" for 7: the form in which numbers are listed, stored and compared.
QString twoDigits(int number);

} // namespace draw
