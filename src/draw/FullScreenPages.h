#pragma once

#include <QString>

// The three pages of either draw screen, the operator's, the number in full screen and the
// hall's board, and which of them a number is shown on.
namespace draw {

enum class DrawPage { Operator, Number, Board };

// Where a number is revealed for the stored full-screen mode (`PleinEcr`): "O" the number
// page; "P" the board page with the number beside it, or the number page when the number is
// not beside the board; anything else the operator page.
DrawPage revealPage(const QString& mode, bool numberBeside);
// Whose text the digits and the balls follow while a number rolls: as revealPage, but
// outside the board mode the number page counts when it is the chosen full screen.
DrawPage rollingPage(const QString& mode, bool numberBeside, bool numberPageChosen);
// The page's code (`EtEcrNGPE`): "N", "PE" or "G".
QString pageCode(DrawPage page);

// How long a number stays on a full-screen page before the mode's page comes back (an
// automatic draw's own display time instead); an alternating hall shows the number this
// long, then its board as long.
constexpr int kFullScreenHoldMs = 1800;
inline int fullScreenHoldMs(bool automatic, int automaticDisplayMs) {
  return automatic ? automaticDisplayMs : kFullScreenHoldMs;
}

} // namespace draw
