#pragma once

#include <QString>

#include <xcb/xcb.h>

// A round trip through the window manager of an X display. The manager handles the events of
// the display in order, and holds a click on a window until it has focused and raised it: once it
// answers a request sent now, every click sent before has reached its window, and keys typed next
// go where that click put the focus.
class WindowManagerRoundTrip {
public:
  explicit WindowManagerRoundTrip(const QString& display);
  ~WindowManagerRoundTrip();
  WindowManagerRoundTrip(const WindowManagerRoundTrip&) = delete;
  WindowManagerRoundTrip& operator=(const WindowManagerRoundTrip&) = delete;

  // False when no answer came within `timeoutMs`.
  bool run(int timeoutMs) const;

private:
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0, window_ = 0;
  xcb_atom_t request_ = 0, answer_ = 0;
};
