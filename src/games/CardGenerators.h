#pragma once

#include "games/NumberSet.h"
#include "games/RandomSource.h"

#include <QByteArray>

#include <array>
#include <unordered_set>

// The random cards of automatic games and the sheets of six. Within one creation run no
// two cards carry the same set of numbers: the run keeps the key of every card it made.
namespace games::cardgen {

// A card's key is its set of numbers (`NumberSet::of` its cells): two cards with the same
// numbers clash whatever the places of their numbers and blanks.
using CardKeys = std::unordered_set<NumberSet>;

// A new random 90-ball card line (`LgnCarte`: the number on five digits and 27 cells),
// whose key was not yet in `keys`; the key is added.
QByteArray LignLo(RandomSource& random, CardKeys& keys, int number);
// The same for a 75-ball card (25 cells, "ZZ" in the centre).
QByteArray LignLoBB(RandomSource& random, CardKeys& keys, int number);

// Six 90-ball cards holding every number from 1 to 90 once: the 27 cells of each card,
// comma-separated, without a card number, in the order the sheet's records take them.
using SheetLines = std::array<QByteArray, 6>;
// A sheet none of whose cards is in `keys`; its six keys are added.
SheetLines CreaPlch(RandomSource& random, CardKeys& keys);
// A sheet with no uniqueness test, for the sheet records of manual games.
SheetLines GenerePlancheLoto(RandomSource& random);

} // namespace games::cardgen
