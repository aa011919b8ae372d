#pragma once

#include "models/TPresPers.h"

// The sizes of a card element that follow from the values entered, for each construction
// mode: "1" gives the card and derives its cells and intervals, "2" gives the cells and
// intervals and derives the card.
namespace models {

// Rounds num / den (den > 0) to the nearest integer, a half to the even neighbour.
qint32 roundHalfEven(qint64 num, qint64 den);

// Mode "1": cells and intervals from CarteLong and CarteLarg.
void deriveCardFirst(models::tprespers::Element& element, bool bingo);
// Mode "2": CarteLongB and CarteLargB from the cells and intervals.
void deriveCellsFirst(models::tprespers::Element& element, bool bingo);

} // namespace models
