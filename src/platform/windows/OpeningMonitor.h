#pragma once

class QMargins;
class QScreen;
class QWidget;

namespace platform {

// The monitor a window opens on: that of the window it comes from (its parent), else that of the
// window the organiser works in (the active one, else a modal one or any other of the program's
// windows on screen), else the desktop's primary monitor. A window shown for others (the hall's
// screen) stands for the window it is shown for: only what opens from it opens on the hall.
QScreen* openingMonitor(const QWidget& window);

// Puts a top-level window about to open on its opening monitor, at that monitor's scale. Qt 6.4
// makes a window on the primary monitor unless it was moved (then on the monitor its place lies
// on), and a Wayland window keeps the scale of the monitor it was made for until the compositor
// has placed it: a window not made yet is moved there, and as it shows it stands over the window
// it comes from (or in the middle of its monitor). A window the program placed itself (as
// `fitToScreen` does, on the monitor this rule gave it), menus, full-screen windows, windows shown
// without taking the keyboard (the hall's screen, desktop alerts), widgets shown on their own and
// windows already on screen are left alone.
void openOnItsMonitor(QWidget& window);

// The title bar and borders the window manager drew around the window `window` comes from (or the
// one the organiser works in): those it will draw around `window`, which it has not framed yet.
// None when there is no such window on screen.
QMargins openersFrame(const QWidget& window);

} // namespace platform
