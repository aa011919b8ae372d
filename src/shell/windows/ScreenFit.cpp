#include "shell/windows/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace shell::windows {

bool opensMaximised(QSize design, QSize room, bool roomKnown) {
  const QSize whole = design + kWindowFrame;
  return !roomKnown && (whole.width() > room.width() || whole.height() > room.height());
}

void fitToScreen(QWidget& window, QSize design) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) {
    window.resize(design);
    return;
  }
  const QRect room = screen->availableGeometry();
  window.resize(design.boundedTo(room.size() - kWindowFrame).expandedTo(window.minimumSize()));
  if (window.isVisible()) {
    // A window that grows keeps its place while it fits; else it moves into the room, as the
    // window manager may leave it running off the screen's edge with its buttons out of reach.
    const QSize whole = window.size() + kWindowFrame;
    const QPoint inside(
        std::clamp(window.x(), room.left(), std::max(room.left(), room.right() + 1 - whole.width())),
        std::clamp(window.y(), room.top(), std::max(room.top(), room.bottom() + 1 - whole.height())));
    if (inside != window.pos()) window.move(inside);
    return;
  }
  window.move(room.center() -
              QPoint(window.width() + kWindowFrame.width(), window.height() + kWindowFrame.height()) / 2);
  // A Wayland screen's available area is the whole screen, and a window there cannot place itself.
  const bool roomKnown = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  if (opensMaximised(design, room.size(), roomKnown)) window.setWindowState(Qt::WindowMaximized);
}

} // namespace shell::windows
