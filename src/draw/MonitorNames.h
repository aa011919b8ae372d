#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace draw {

// What the window system tells of a monitor.
struct MonitorFacts {
  // As Qt gives it: in points on X11 and most Wayland compositors, in pixels on one that lays its
  // outputs out by their pixels (mutter).
  QSize geometry;
  qreal devicePixelRatio = 1;
  std::optional<QSize> modePixels; // its current mode, where the window system tells it
  QString model, connector;
};

// "1366x768, Model (HDMI-1)": its size in its own pixels, its model where known and its connector,
// for a menu (no shortcut letter).
QString monitorDescription(const MonitorFacts& monitor);

} // namespace draw
