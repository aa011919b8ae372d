#pragma once

#include "games/HolderFields.h"

// The participant who holds a card, as the game files and the players base store it.
namespace sales {

using games::Holder;

} // namespace sales
