#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

struct xcb_connection_t;

namespace platform {

// A monitor as the window system tells it: its name (a Wayland output's from wl_output 4), its
// place, and its current mode in its own pixels, turned as the monitor is turned.
struct OutputMode {
  QString name;
  QPoint place;
  QSize pixels;

  bool operator==(const OutputMode&) const = default;
};

// The monitors of the X server on `connection`, as RandR 1.5 tells them: each named as Qt names
// it, in the server's pixels. Nothing without a connection or RandR 1.5.
QList<OutputMode> readX11Monitors(xcb_connection_t* connection);
// The same for the X server the program runs on; nothing off X11.
QList<OutputMode> readX11Monitors();

// The pixels of the monitor Qt names `screenName` with its corner at `place`: those of the output
// of that name, else of the one output at that place; none when neither tells.
std::optional<QSize> outputPixels(const QList<OutputMode>& outputs, const QString& screenName, QPoint place);

} // namespace platform
