#include "platform/windows/WaylandSizeHints.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

const QWidget* widgetOf(const QWindow& window) {
  for (const QWidget* widget : QApplication::topLevelWidgets())
    if (widget->windowHandle() == &window) return widget;
  return nullptr;
}

// `largest` grown by `frame` along each side it bounds.
QSize withFrame(QSize largest, const QMargins& frame) {
  if (largest.width() < QWIDGETSIZE_MAX)
    largest.setWidth(std::min(largest.width() + frame.left() + frame.right(), QWIDGETSIZE_MAX));
  if (largest.height() < QWIDGETSIZE_MAX)
    largest.setHeight(std::min(largest.height() + frame.top() + frame.bottom(), QWIDGETSIZE_MAX));
  return largest;
}

} // namespace

void tellLargestSizeWithFrame(QWindow& window) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  // A window being hidden, or full screen, has no frame.
  const QMargins frame = window.frameMargins();
  if (frame.isNull()) return;
  const QWidget* widget = widgetOf(window);
  if (!widget) return;
  // The widget keeps its own largest size, which its layout sets again; the window's is the one
  // Qt tells the compositor.
  const QSize told = withFrame(widget->maximumSize(), frame);
  if (window.maximumSize() != told) window.setMaximumSize(told);
}

} // namespace platform
