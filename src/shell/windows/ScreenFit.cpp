#include "shell/windows/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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
  if (window.isVisible()) return;
  window.move(room.center() -
              QPoint(window.width() + kWindowFrame.width(), window.height() + kWindowFrame.height()) / 2);
  // A Wayland screen's available area is the whole screen, and a window there cannot place itself.
  const bool roomKnown = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  if (opensMaximised(design, room.size(), roomKnown)) window.setWindowState(Qt::WindowMaximized);
}

} // namespace shell::windows
