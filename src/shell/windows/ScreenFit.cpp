#include "shell/windows/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace shell::windows {

void fitToScreen(QWidget& window, QSize design) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) {
    window.resize(design);
    return;
  }
  const QRect room = screen->availableGeometry();
  window.resize(design.boundedTo(room.size() - kWindowFrame).expandedTo(window.minimumSize()));
  if (!window.isVisible())
    window.move(room.center() -
                QPoint(window.width() + kWindowFrame.width(), window.height() + kWindowFrame.height()) / 2);
}

} // namespace shell::windows
