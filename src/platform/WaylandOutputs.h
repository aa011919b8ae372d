#pragma once

#include "platform/OutputModes.h"

#include <QList>
#include <QString>

#include <chrono>
#include <memory>

namespace platform {

// The outputs of a Wayland compositor as it announces them, kept up to date over a connection of
// their own, as Qt keeps the modes to itself: an output that comes, goes or changes its mode is
// known as soon as the compositor tells it, and whoever asks is held only as long as they allow.
// The compositor's news is handled in the thread's event loop.
class WaylandOutputs {
public:
  // `socket`: a name in the runtime folder or a path; empty: the program's own. Without a
  // compositor there, or without a Wayland client in this build, it knows no output.
  explicit WaylandOutputs(const QString& socket);
  ~WaylandOutputs();
  WaylandOutputs(const WaylandOutputs&) = delete;
  WaylandOutputs& operator=(const WaylandOutputs&) = delete;

  // Each output whose mode was told, in the order they came; nothing once the connection failed.
  // Asked before the compositor has told every output it offered (the first moments of the
  // connection, an output just plugged), it waits for those answers, at most `patience`.
  QList<OutputMode> outputs(std::chrono::milliseconds patience = {}) const;

private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

} // namespace platform
