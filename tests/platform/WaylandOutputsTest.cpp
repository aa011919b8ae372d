#include "platform/WaylandOutputs.h"

#include <QTemporaryDir>
#include <QTest>

#include <wayland-server.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using platform::OutputMode;

namespace {

// A socket at `path` that takes connections into its queue and never answers them.
int listeningSocket(const QString& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = path.toLocal8Bit();
  qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0) {
    ADD_FAILURE() << "no socket at " << name.constData();
    return -1;
  }
  return fd;
}

// A compositor of the test's own with the outputs it is given, each telling its place, its current mode
// then another and, from version 4, its connector's name. Outputs come, go and change their mode
// while it serves.
class FakeCompositor {
public:
  struct Output {
    uint32_t version;
    const char* name;
    QPoint place;
    QSize mode;
    int32_t transform;
  };

  explicit FakeCompositor(const std::vector<Output>& outputs) {
    socket_ = folder_.filePath(QStringLiteral("compositor"));
    display_ = wl_display_create();
    wl_display_add_socket_fd(display_, listeningSocket(socket_));
    for (const Output& output : outputs)
      add(output);
    serving_ = std::thread([this] {
      wl_event_loop* loop = wl_display_get_event_loop(display_);
      while (!stop_) {
        wl_event_loop_dispatch(loop, 20);
        std::vector<std::function<void()>> changes;
        {
          const std::lock_guard lock(changing_);
          changes.swap(changes_);
        }
        for (const auto& change : changes)
          change();
        wl_display_flush_clients(display_);
      }
    });
  }
  ~FakeCompositor() {
    stop_ = true;
    serving_.join();
    wl_display_destroy_clients(display_);
    wl_display_destroy(display_);
  }
  FakeCompositor(const FakeCompositor&) = delete;
  FakeCompositor& operator=(const FakeCompositor&) = delete;

  QString socket() const { return socket_; }

  // Each done in the serving thread.
  void plug(const Output& output) {
    later([this, output] { add(output); });
  }
  void unplug(size_t index) {
    later([this, index] { wl_global_destroy(std::exchange(outputs_.at(index)->global, nullptr)); });
  }
  void changeMode(size_t index, QSize mode) {
    later([this, index, mode] {
      OutputState& state = *outputs_.at(index);
      state.output.mode = mode;
      for (wl_resource* resource : state.bound) {
        wl_output_send_mode(resource, WL_OUTPUT_MODE_CURRENT, mode.width(), mode.height(), 60000);
        if (wl_resource_get_version(resource) >= WL_OUTPUT_DONE_SINCE_VERSION) wl_output_send_done(resource);
      }
    });
  }

private:
  struct OutputState {
    Output output;
    wl_global* global = nullptr;
    std::vector<wl_resource*> bound;
  };

  void later(std::function<void()> change) {
    const std::lock_guard lock(changing_);
    changes_.push_back(std::move(change));
  }

  void add(const Output& output) {
    auto& state = outputs_.emplace_back(std::make_unique<OutputState>(OutputState{output, nullptr, {}}));
    state->global = wl_global_create(display_, &wl_output_interface, static_cast<int>(output.version),
                                     state.get(), bindOutput);
  }

  static void releaseOutput(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }
  static constexpr struct wl_output_interface kRequests { releaseOutput };

  static void unbound(wl_resource* resource) {
    auto& bound = static_cast<OutputState*>(wl_resource_get_user_data(resource))->bound;
    std::erase(bound, resource);
  }

  static void bindOutput(wl_client* client, void* data, uint32_t version, uint32_t id) {
    auto& state = *static_cast<OutputState*>(data);
    const Output& output = state.output;
    wl_resource* resource = wl_resource_create(client, &wl_output_interface, static_cast<int>(version), id);
    wl_resource_set_implementation(resource, &kRequests, &state, unbound);
    state.bound.push_back(resource);
    wl_output_send_geometry(resource, output.place.x(), output.place.y(), 520, 290,
                            WL_OUTPUT_SUBPIXEL_UNKNOWN, "Maker", "Model", output.transform);
    wl_output_send_mode(resource, WL_OUTPUT_MODE_CURRENT, output.mode.width(), output.mode.height(), 60000);
    wl_output_send_mode(resource, WL_OUTPUT_MODE_PREFERRED, 640, 480, 60000);
    if (version >= WL_OUTPUT_SCALE_SINCE_VERSION) wl_output_send_scale(resource, 2);
    if (version >= WL_OUTPUT_NAME_SINCE_VERSION) wl_output_send_name(resource, output.name);
    if (version >= WL_OUTPUT_DONE_SINCE_VERSION) wl_output_send_done(resource);
  }

  QTemporaryDir folder_;
  QString socket_;
  wl_display* display_ = nullptr;
  std::vector<std::unique_ptr<OutputState>> outputs_; // in the serving thread once it serves
  std::mutex changing_;
  std::vector<std::function<void()>> changes_;
  std::atomic<bool> stop_ = false;
  std::thread serving_;
};

// Whether `watched` comes to know `outputs`, the thread's events handled meanwhile.
bool comesToKnow(const platform::WaylandOutputs& watched, const QList<OutputMode>& outputs) {
  return QTest::qWaitFor([&] { return watched.outputs() == outputs; }, 5000);
}

} // namespace

namespace platform {

void PrintTo(const OutputMode& output, std::ostream* out) {
  *out << output.name.toStdString() << " at " << output.place.x() << "," << output.place.y() << " "
       << output.pixels.width() << "x" << output.pixels.height();
}

} // namespace platform

// Each output's current mode, turned as the output is, its place and, where told, its name; then
// as outputs come, change their mode and go (a projector plugged, set, unplugged).
TEST(WaylandOutputsTest, FollowsEachOutputsCurrentModeNameAndPlace) {
  FakeCompositor compositor({{4, "DP-1", {0, 0}, {1366, 768}, WL_OUTPUT_TRANSFORM_NORMAL},
                             {3, "unnamed", {1366, 0}, {1920, 1080}, WL_OUTPUT_TRANSFORM_90}});
  const platform::WaylandOutputs watched(compositor.socket());
  EXPECT_TRUE(comesToKnow(watched, {{"DP-1", {0, 0}, {1366, 768}}, {"", {1366, 0}, {1080, 1920}}}))
      << testing::PrintToString(watched.outputs());
  compositor.plug({4, "HDMI-1", {2446, 0}, {3840, 2160}, WL_OUTPUT_TRANSFORM_NORMAL});
  EXPECT_TRUE(comesToKnow(
      watched,
      {{"DP-1", {0, 0}, {1366, 768}}, {"", {1366, 0}, {1080, 1920}}, {"HDMI-1", {2446, 0}, {3840, 2160}}}))
      << testing::PrintToString(watched.outputs());
  compositor.changeMode(2, {1280, 720});
  compositor.unplug(1);
  EXPECT_TRUE(comesToKnow(watched, {{"DP-1", {0, 0}, {1366, 768}}, {"HDMI-1", {2446, 0}, {1280, 720}}}))
      << testing::PrintToString(watched.outputs());
}

// Asked with patience as soon as it is made, before the thread's events were ever handled (a menu
// opened at once), it waits for the compositor's first answers and knows every output.
TEST(WaylandOutputsTest, APatientQuestionWaitsForTheFirstAnswers) {
  FakeCompositor compositor({{4, "DP-1", {0, 0}, {1366, 768}, WL_OUTPUT_TRANSFORM_NORMAL},
                             {4, "DP-2", {1366, 0}, {1366, 768}, WL_OUTPUT_TRANSFORM_NORMAL}});
  const platform::WaylandOutputs watched(compositor.socket());
  EXPECT_EQ(watched.outputs(std::chrono::seconds(10)),
            (QList<OutputMode>{{"DP-1", {0, 0}, {1366, 768}}, {"DP-2", {1366, 0}, {1366, 768}}}));
}

// A compositor that takes the connection and never answers, or none at all, holds nobody longer
// than they allow; one that goes leaves no output known.
TEST(WaylandOutputsTest, NoCompositorNoOutputAndNobodyHeld) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("silent"));
  const int silent = listeningSocket(path);
  const platform::WaylandOutputs unanswered(path);
  EXPECT_TRUE(unanswered.outputs().isEmpty());
  EXPECT_TRUE(unanswered.outputs(std::chrono::milliseconds(50)).isEmpty());
  close(silent);
  EXPECT_TRUE(platform::WaylandOutputs(folder.filePath(QStringLiteral("none"))).outputs().isEmpty());

  auto compositor = std::make_unique<FakeCompositor>(
      std::vector<FakeCompositor::Output>{{4, "DP-1", {0, 0}, {1366, 768}, WL_OUTPUT_TRANSFORM_NORMAL}});
  const platform::WaylandOutputs watched(compositor->socket());
  ASSERT_TRUE(comesToKnow(watched, {{"DP-1", {0, 0}, {1366, 768}}}));
  compositor.reset();
  EXPECT_TRUE(comesToKnow(watched, {}));
}

// Qt's monitor is the output of its name, else the one output at its corner.
TEST(WaylandOutputsTest, AMonitorIsTheOutputOfItsNameElseOfItsPlace) {
  const QList<OutputMode> outputs{{"DP-1", {0, 0}, {1366, 768}},
                                  {"HDMI-1", {1366, 0}, {3840, 2160}},
                                  {"", {0, 768}, {1920, 1080}},
                                  {"", {5000, 0}, {800, 600}},
                                  {"", {5000, 0}, {1024, 768}}};
  const struct {
    const char* name;
    QPoint place;
    std::optional<QSize> pixels;
  } cases[] = {{"HDMI-1", {683, 0}, QSize(3840, 2160)}, // named, whatever its place in points
               {"DP-1", {0, 0}, QSize(1366, 768)},
               {"XWAYLAND0", {0, 768}, QSize(1920, 1080)}, // by its place
               {"", {0, 768}, QSize(1920, 1080)},
               {"DP-9", {9, 9}, std::nullopt},
               {"", {5000, 0}, std::nullopt}}; // two outputs there: which one is not told
  for (const auto& c : cases)
    EXPECT_EQ(platform::outputPixels(outputs, QString::fromLatin1(c.name), c.place), c.pixels) << c.name;
}
