#pragma once

#include <QSize>

class QWidget;

namespace shell::windows {

// Room taken around a window by the window manager's title bar and borders.
inline constexpr QSize kWindowFrame(16, 40);

// Gives `window` its design size, or less when the available area of its screen is
// smaller (title bar and borders included), never less than its minimum size; a window
// already on screen keeps its place, a new one is centred.
void fitToScreen(QWidget& window, QSize design);

} // namespace shell::windows
