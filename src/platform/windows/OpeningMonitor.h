#pragma once

class QScreen;
class QWidget;

namespace platform {

// The monitor a window opens on: that of the window it comes from (its parent), else that of the
// window the organiser works in (the active one, else the one a modal window or any other window
// of the program stands on), else the desktop's primary monitor. A window shown for others (the
// hall's screen) stands for the window it is shown for: only what opens from it opens on the hall.
QScreen* openingMonitor(const QWidget& window);

// Puts a top-level window about to open on its opening monitor, at that monitor's scale: a window
// not yet made is made there; a window made but not yet shown is moved there, centred in the
// monitor's free area where it stood elsewhere (a dialog Qt centres over its parent keeps that
// place). Menus, full-screen windows and windows shown without taking the keyboard (the hall's
// screen, desktop alerts) place themselves and are left alone.
void openOnItsMonitor(QWidget& window);

} // namespace platform
