#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QCoreApplication;
class QWidget;

namespace shell::windows {

// Room taken around a window by the window manager's title bar and borders.
inline constexpr QSize kWindowFrame(16, 40);

// Whether a window of `design` size (title bar and borders not included) must open maximised
// to fit whole in `room`, the available area of its screen: only where that area is not the
// real one (`roomKnown` false, as under Wayland, where the compositor alone knows its panels).
bool opensMaximised(QSize design, QSize room, bool roomKnown);

// The title bar and borders around `window`: none for a window without them, those the window
// system told once it has framed the window on screen; before, those of the window it comes from,
// else the usual ones (kWindowFrame, the title bar at the top).
QMargins frameAround(const QWidget& window);

// Where the content of `window` may lie on its screen: the screen's available area less the frame
// around the window; empty when there is no screen.
QRect contentAreaOnItsScreen(const QWidget& window);

// Qt rounds a screen to whole points: at 150 % a 1366-pixel-wide monitor is 911 points, 1366.5
// pixels, and a window that fills them passes the monitor's edge by one. `area`, on a screen whose
// top left corner is `corner`, less its last column or row of points where its right or bottom
// edge does not fall on a whole pixel at `scale`.
QRect inWholePixels(const QRect& area, QPoint corner, qreal scale);

// contentAreaOnItsScreen with its right and bottom edges on whole pixels: for a window that places
// itself before its window manager frames it, and whose frame must lie whole on the screen.
QRect contentAreaInWholePixels(const QWidget& window);

// The room for a window's content on its screen: the size of contentAreaOnItsScreen.
QSize roomOnItsScreen(const QWidget& window);

// Whether the content of `window`, at its minimum size, fits whole in the available area of its
// screen (title bar and borders included), so that keepInsideScreen needs no scroll area for it.
bool contentFitsItsScreen(QWidget& window);

// Keeps `window` whole inside the available area of its screen (title bar and borders
// included): content whose minimum size is larger than that area is put in a scroll area
// once, the window's minimum and fixed sizes give way to the area, its size is bounded by
// it, and a window placed by the program or already on screen moves just enough to lie
// inside it. A full-screen window is left alone.
void keepInsideScreen(QWidget& window);

// Makes every window the program opens go through keepInsideScreen when it is shown and
// whenever its layout changes while it is on screen. Installing it again changes nothing.
void keepEveryWindowInsideItsScreen(QCoreApplication& application);

// Gives `window` its design size, or less when the available area of its screen is
// smaller, and keeps it inside that area as keepInsideScreen does; a new window is centred.
// Under Wayland a new window too large for its screen opens maximised: the compositor fits
// it between its panels.
void fitToScreen(QWidget& window, QSize design);

} // namespace shell::windows
