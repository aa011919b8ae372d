#pragma once

#include "draw/SpokenNumbers.h"

#include <QString>

class InterfaceTexts;

// The settings of the draw that each game keeps apart, and the banner's design text.
namespace draw {

// The stored name of the draw setting `name` for `game`: the 75-ball draw keeps its own copy
// under the name with a "U" before it ("PleinEcr", "UPleinEcr").
QString gameSetting(GameKind game, const char* name);

// The banner of the hall's board: the stored text, or the design text when none is stored.
QString bannerText(const InterfaceTexts& texts, const QString& stored);

} // namespace draw
