#pragma once

#include <QSize>

class QWidget;

namespace shell::windows {

// Room taken around a window by the window manager's title bar and borders.
inline constexpr QSize kWindowFrame(16, 40);

// Whether a window of `design` size (title bar and borders not included) must open maximised
// to fit whole in `room`, the available area of its screen: only where that area is not the
// real one (`roomKnown` false, as under Wayland, where the compositor alone knows its panels).
bool opensMaximised(QSize design, QSize room, bool roomKnown);

// Gives `window` its design size, or less when the available area of its screen is
// smaller (title bar and borders included), never less than its minimum size; a window
// already on screen keeps its place where it still fits and otherwise moves just enough to
// lie inside the available area, a new one is centred. Under Wayland a new window too
// large for its screen opens maximised: the compositor fits it between its panels.
void fitToScreen(QWidget& window, QSize design);

} // namespace shell::windows
