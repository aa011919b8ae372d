#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <chrono>
#include <optional>

namespace platform {

// A Wayland output as its compositor tells it: its connector's name (wl_output 4 and later), its
// place in the compositor's space, and its current mode in its own pixels, turned as the output is
// turned.
struct WaylandOutput {
  QString name;
  QPoint place;
  QSize pixels;

  bool operator==(const WaylandOutput&) const = default;
};

// The outputs of the compositor at `socket` (a name in the runtime folder or a path; empty: the
// program's own), read over a connection of their own, as Qt keeps the modes to itself. Nothing
// when none answers within `limit`, or when this build has no Wayland client.
QList<WaylandOutput> readWaylandOutputs(const QString& socket, std::chrono::milliseconds limit);

// The pixels of the monitor Qt names `screenName` with its corner at `place`: those of the output
// of that name, else of the one output at that place; none when neither tells.
std::optional<QSize> outputPixels(const QList<WaylandOutput>& outputs, const QString& screenName, QPoint place);

} // namespace platform
