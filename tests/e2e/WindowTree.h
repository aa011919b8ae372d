#pragma once

#include <QList>
#include <QString>

#include <xcb/xcb.h>

#include <vector>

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
  // Every mapped window the window manager leaves alone (override-redirect) over the desktop:
  // the menus and drop-down lists a program opens, its tooltips.
  QList<qulonglong> shownPopups() const;

private:
  // A window's children, bottom to top; none when it went.
  std::vector<xcb_window_t> childrenOf(xcb_window_t parent) const;
  void search(xcb_window_t parent, QList<qulonglong>& found) const;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
};
