#pragma once

#include <QList>
#include <QString>

#include <xcb/xcb.h>

// The windows an X display shows, read straight from the server. A window that goes while they
// are read is left out: a search that stopped at it (as xdotool's does, on the X error) would say
// none is there, and a test would take every window for new, or one still open for gone.
class WindowTree {
public:
  explicit WindowTree(const QString& display);
  ~WindowTree();
  WindowTree(const WindowTree&) = delete;
  WindowTree& operator=(const WindowTree&) = delete;

  // Every mapped window that bears a name (WM_NAME), in xdotool's search order (a window's children that
  // match, then below each child in turn); empty when the server is gone.
  QList<qulonglong> shownWithName() const;

private:
  void search(xcb_window_t parent, QList<qulonglong>& found) const;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
};
