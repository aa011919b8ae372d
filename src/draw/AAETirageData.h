#pragma once

#include "draw/ExoResults.h"

#include <QString>

// What the 75-ball draw screen reads besides its engine: a card of the game file to show
// it, and the content of its result list.
namespace draw {

class Tirage75Engine;

// The `LgnCarte` of the last record of the game whose line begins with the five-digit
// `cardNumber`; empty when none does or the file cannot be read.
QString cardLineInGame(const QString& gamePath, const QString& cardNumber);

// The draw as its result list records it; a pattern without a name had not been chosen.
Results75 results75(const Tirage75Engine& engine, const QString& patternAName, const QString& patternBName);

} // namespace draw
