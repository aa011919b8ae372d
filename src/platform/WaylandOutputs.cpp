#include "platform/OutputModes.h"

#if PELLANDRA_WAYLAND_CLIENT
#include <wayland-client.h>

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>
#endif

namespace platform {

#if PELLANDRA_WAYLAND_CLIENT
namespace {

using WaylandClock = std::chrono::steady_clock;

// A compositor may offer any number of globals; a desk has a few monitors.
constexpr int kMaxWaylandOutputs = 16;
// wl_output 4 names its connector, as Qt names the monitor.
constexpr uint32_t kWaylandOutputVersion = 4;

struct OutputReading {
  wl_output* output = nullptr;
  uint32_t version = 0;
  int32_t transform = WL_OUTPUT_TRANSFORM_NORMAL;
  OutputMode told;
};

struct WaylandReading {
  wl_registry* registry = nullptr;
  std::vector<std::unique_ptr<OutputReading>> outputs;
  std::vector<std::pair<uint32_t, uint32_t>> offered; // global name, version
  bool synced = false;
};

void waylandGlobalOffered(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version) {
  auto& reading = *static_cast<WaylandReading*>(data);
  if (qstrcmp(interface, wl_output_interface.name) == 0 && reading.offered.size() < kMaxWaylandOutputs)
    reading.offered.emplace_back(name, version);
}

void waylandGlobalRemoved(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kWaylandRegistryListener{waylandGlobalOffered, waylandGlobalRemoved};

void waylandOutputGeometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t,
                           const char*, const char*, int32_t transform) {
  auto& output = *static_cast<OutputReading*>(data);
  output.told.place = {x, y};
  output.transform = transform;
}

void waylandOutputMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
  if (flags & WL_OUTPUT_MODE_CURRENT) static_cast<OutputReading*>(data)->told.pixels = {width, height};
}

void waylandOutputName(void* data, wl_output*, const char* name) {
  static_cast<OutputReading*>(data)->told.name = QString::fromUtf8(name);
}

void waylandOutputDone(void*, wl_output*) {}
void waylandOutputScale(void*, wl_output*, int32_t) {}
void waylandOutputDescription(void*, wl_output*, const char*) {}

const wl_output_listener kWaylandOutputListener{waylandOutputGeometry, waylandOutputMode,
                                                waylandOutputDone,     waylandOutputScale,
                                                waylandOutputName,     waylandOutputDescription};

void waylandSyncDone(void* data, wl_callback* callback, uint32_t) {
  static_cast<WaylandReading*>(data)->synced = true;
  wl_callback_destroy(callback);
}

const wl_callback_listener kWaylandSyncListener{waylandSyncDone};

// Handles the compositor's events until it has answered every request so far, or the time is up:
// a compositor that does not answer never holds the program.
bool waylandRoundTrip(wl_display* display, WaylandReading& reading, WaylandClock::time_point deadline) {
  reading.synced = false;
  wl_callback* sync = wl_display_sync(display);
  wl_callback_add_listener(sync, &kWaylandSyncListener, &reading);
  bool failed = false;
  while (!reading.synced && !failed) {
    if (wl_display_prepare_read(display) != 0) {
      failed = wl_display_dispatch_pending(display) < 0;
      continue;
    }
    wl_display_flush(display);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - WaylandClock::now());
    pollfd ready{wl_display_get_fd(display), POLLIN, 0};
    const int polled = left.count() > 0 ? poll(&ready, 1, static_cast<int>(left.count())) : 0;
    if (polled <= 0) {
      wl_display_cancel_read(display);
      failed = polled == 0 || errno != EINTR;
      continue;
    }
    failed = wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0;
  }
  if (!reading.synced) wl_callback_destroy(sync); // the answer never came
  return reading.synced;
}

void releaseWaylandReading(WaylandReading& reading) {
  for (const auto& output : reading.outputs)
    if (output->version >= WL_OUTPUT_RELEASE_SINCE_VERSION)
      wl_output_release(output->output);
    else
      wl_output_destroy(output->output);
  if (reading.registry) wl_registry_destroy(reading.registry);
}

} // namespace

QList<OutputMode> readWaylandOutputs(const QString& socket, std::chrono::milliseconds limit) {
  const auto deadline = WaylandClock::now() + limit;
  const QByteArray name = socket.toLocal8Bit();
  wl_display* display = wl_display_connect(socket.isEmpty() ? nullptr : name.constData());
  if (!display) return {};
  WaylandReading reading;
  reading.registry = wl_display_get_registry(display);
  wl_registry_add_listener(reading.registry, &kWaylandRegistryListener, &reading);
  bool answered = waylandRoundTrip(display, reading, deadline);
  if (answered) {
    for (const auto& [global, offeredVersion] : reading.offered) {
      auto output = std::make_unique<OutputReading>();
      output->version = std::min(offeredVersion, kWaylandOutputVersion);
      output->output = static_cast<wl_output*>(
          wl_registry_bind(reading.registry, global, &wl_output_interface, output->version));
      wl_output_add_listener(output->output, &kWaylandOutputListener, output.get());
      reading.outputs.push_back(std::move(output));
    }
    // A compositor tells an output's state as it is bound.
    answered = waylandRoundTrip(display, reading, deadline);
  }
  QList<OutputMode> outputs;
  for (const auto& output : reading.outputs) {
    OutputMode told = output->told;
    if (output->transform % 2 == 1) told.pixels.transpose(); // turned a quarter
    if (answered && !told.pixels.isEmpty()) outputs.append(told);
  }
  releaseWaylandReading(reading);
  wl_display_disconnect(display);
  return outputs;
}

#else

QList<OutputMode> readWaylandOutputs(const QString&, std::chrono::milliseconds) { return {}; }

#endif

} // namespace platform
