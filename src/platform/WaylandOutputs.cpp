#include "platform/WaylandOutputs.h"

#if PELLANDRA_WAYLAND_CLIENT
#include <QDeadlineTimer>
#include <QSocketNotifier>

#include <wayland-client.h>

#include <poll.h>

#include <algorithm>
#include <utility>
#include <vector>
#endif

namespace platform {

#if PELLANDRA_WAYLAND_CLIENT
namespace {

// A compositor may offer any number of globals; a desk has a few monitors.
constexpr size_t kMaxWaylandOutputs = 16;
// wl_output 4 names its connector, as Qt names the monitor.
constexpr uint32_t kWaylandOutputVersion = 4;

} // namespace

struct WaylandOutputs::Connection {
  struct Output {
    uint32_t global = 0;
    wl_output* output = nullptr;
    uint32_t version = 0;
    int32_t transform = WL_OUTPUT_TRANSFORM_NORMAL;
    OutputMode told;

    Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
      if (version >= WL_OUTPUT_RELEASE_SINCE_VERSION)
        wl_output_release(output);
      else
        wl_output_destroy(output);
    }
  };

  static void outputGeometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t,
                             const char*, const char*, int32_t transform) {
    auto& output = *static_cast<Output*>(data);
    output.told.place = {x, y};
    output.transform = transform;
  }

  static void outputMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    if (flags & WL_OUTPUT_MODE_CURRENT) static_cast<Output*>(data)->told.pixels = {width, height};
  }

  static void outputName(void* data, wl_output*, const char* name) {
    static_cast<Output*>(data)->told.name = QString::fromUtf8(name);
  }

  static void outputDone(void*, wl_output*) {}
  static void outputScale(void*, wl_output*, int32_t) {}
  static void outputDescription(void*, wl_output*, const char*) {}

  static constexpr wl_output_listener kOutputListener{outputGeometry, outputMode, outputDone,
                                                      outputScale,    outputName, outputDescription};

  wl_display* display = nullptr;
  wl_registry* registry = nullptr;
  std::vector<std::unique_ptr<Output>> outputs;
  std::unique_ptr<QSocketNotifier> news;
  // The questions sent (the registry, then each output bound) and how many of them the compositor
  // has answered: it answers in order, so a round trip started after the nth answers the first n.
  uint32_t asked = 0, answered = 0;
  wl_callback* roundTrip = nullptr; // while one is under way
  uint32_t roundTripCovers = 0;

  explicit Connection(const QString& socket) {
    const QByteArray name = socket.toLocal8Bit();
    display = wl_display_connect(socket.isEmpty() ? nullptr : name.constData());
    if (!display) return;
    registry = wl_display_get_registry(display);
    ++asked;
    wl_registry_add_listener(registry, &kRegistryListener, this);
    news = std::make_unique<QSocketNotifier>(wl_display_get_fd(display), QSocketNotifier::Read);
    QObject::connect(news.get(), &QSocketNotifier::activated, news.get(), [this] { handleNews(); });
    wl_display_flush(display);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { close(); }

  // What the compositor sent since, read without waiting: the socket has something to read. Then
  // the requests its news asked for (an output bound), which a few bytes make: the socket takes them.
  void handleNews() {
    while (wl_display_prepare_read(display) != 0)
      if (wl_display_dispatch_pending(display) < 0) return close();
    if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) return close();
    wl_display_flush(display);
  }

  // Handles the compositor's news until it has answered every question sent, or until `deadline`:
  // each round trip's answer comes after those of the outputs bound before it, and the outputs the
  // first one offers are bound as it comes.
  void catchUp(QDeadlineTimer deadline) {
    while (display && answered != asked) {
      if (!roundTrip) {
        roundTrip = wl_display_sync(display);
        roundTripCovers = asked;
        wl_callback_add_listener(roundTrip, &kRoundTripListener, this);
      }
      if (wl_display_prepare_read(display) != 0) { // news already read
        if (wl_display_dispatch_pending(display) < 0) close();
        continue;
      }
      wl_display_flush(display);
      pollfd socket{wl_display_get_fd(display), POLLIN, 0};
      if (poll(&socket, 1, static_cast<int>(deadline.remainingTime())) <= 0) {
        wl_display_cancel_read(display);
        return;
      }
      if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) close();
    }
    if (display) wl_display_flush(display);
  }

  static void roundTripDone(void* data, wl_callback* callback, uint32_t) {
    auto& connection = *static_cast<Connection*>(data);
    wl_callback_destroy(callback);
    connection.roundTrip = nullptr;
    connection.answered = connection.roundTripCovers;
  }

  static constexpr wl_callback_listener kRoundTripListener{roundTripDone};

  // The compositor went or broke the protocol: no output is known any more. The notifier that
  // told of it is telling now: it hears no more.
  void close() {
    if (news) news->setEnabled(false);
    outputs.clear();
    if (roundTrip) wl_callback_destroy(std::exchange(roundTrip, nullptr));
    if (registry) wl_registry_destroy(std::exchange(registry, nullptr));
    if (display) wl_display_disconnect(std::exchange(display, nullptr));
  }

  static void offered(void* data, wl_registry* registry, uint32_t global, const char* interface,
                      uint32_t version) {
    auto& connection = *static_cast<Connection*>(data);
    if (qstrcmp(interface, wl_output_interface.name) != 0 || connection.outputs.size() >= kMaxWaylandOutputs)
      return;
    auto output = std::make_unique<Output>();
    output->global = global;
    output->version = std::min(version, kWaylandOutputVersion);
    output->output =
        static_cast<wl_output*>(wl_registry_bind(registry, global, &wl_output_interface, output->version));
    wl_output_add_listener(output->output, &kOutputListener, output.get());
    connection.outputs.push_back(std::move(output));
    ++connection.asked;
  }

  static void removed(void* data, wl_registry*, uint32_t global) {
    auto& outputs = static_cast<Connection*>(data)->outputs;
    std::erase_if(outputs, [global](const auto& output) { return output->global == global; });
  }

  static constexpr wl_registry_listener kRegistryListener{offered, removed};
};

WaylandOutputs::WaylandOutputs(const QString& socket) : connection_(std::make_unique<Connection>(socket)) {}

QList<OutputMode> WaylandOutputs::outputs(std::chrono::milliseconds patience) const {
  connection_->catchUp(QDeadlineTimer(patience));
  QList<OutputMode> outputs;
  for (const auto& output : connection_->outputs) {
    OutputMode told = output->told;
    if (output->transform % 2 == 1) told.pixels.transpose(); // turned a quarter
    if (!told.pixels.isEmpty()) outputs.append(told);
  }
  return outputs;
}

#else

struct WaylandOutputs::Connection {};

WaylandOutputs::WaylandOutputs(const QString&) : connection_(std::make_unique<Connection>()) {}

QList<OutputMode> WaylandOutputs::outputs(std::chrono::milliseconds) const { return {}; }

#endif

WaylandOutputs::~WaylandOutputs() = default;

} // namespace platform
