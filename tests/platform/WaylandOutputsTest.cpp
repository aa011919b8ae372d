#include "platform/OutputModes.h"

#include <QTemporaryDir>

#include <wayland-server.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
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
// then another and, from version 4, its connector's name.
class FakeCompositor {
public:
  struct Output {
    uint32_t version;
    const char* name;
    QPoint place;
    QSize mode;
    int32_t transform;
  };

  explicit FakeCompositor(std::vector<Output> outputs) : outputs_(std::move(outputs)) {
    socket_ = folder_.filePath(QStringLiteral("compositor"));
    display_ = wl_display_create();
    wl_display_add_socket_fd(display_, listeningSocket(socket_));
    for (const Output& output : outputs_)
      wl_global_create(display_, &wl_output_interface, static_cast<int>(output.version),
                       const_cast<Output*>(&output), bindOutput);
    serving_ = std::thread([this] {
      wl_event_loop* loop = wl_display_get_event_loop(display_);
      while (!stop_) {
        wl_event_loop_dispatch(loop, 20);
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

private:
  static void releaseOutput(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }
  static constexpr struct wl_output_interface kRequests { releaseOutput };

  static void bindOutput(wl_client* client, void* data, uint32_t version, uint32_t id) {
    const Output& output = *static_cast<const Output*>(data);
    wl_resource* resource = wl_resource_create(client, &wl_output_interface, static_cast<int>(version), id);
    wl_resource_set_implementation(resource, &kRequests, nullptr, nullptr);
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
  std::vector<Output> outputs_;
  wl_display* display_ = nullptr;
  std::atomic<bool> stop_ = false;
  std::thread serving_;
};

} // namespace

namespace platform {

void PrintTo(const OutputMode& output, std::ostream* out) {
  *out << output.name.toStdString() << " at " << output.place.x() << "," << output.place.y() << " "
       << output.pixels.width() << "x" << output.pixels.height();
}

} // namespace platform

// Each output's current mode, turned as the output is, its place and, where told, its name.
TEST(WaylandOutputsTest, ReadsEachOutputsCurrentModeNameAndPlace) {
  const FakeCompositor compositor({{4, "DP-1", {0, 0}, {1366, 768}, WL_OUTPUT_TRANSFORM_NORMAL},
                                   {4, "HDMI-1", {1366, 0}, {3840, 2160}, WL_OUTPUT_TRANSFORM_NORMAL},
                                   {3, "unnamed", {3286, 0}, {1920, 1080}, WL_OUTPUT_TRANSFORM_90}});
  const QList<OutputMode> outputs = platform::readWaylandOutputs(compositor.socket(), 5s);
  EXPECT_EQ(outputs, QList<OutputMode>({{"DP-1", {0, 0}, {1366, 768}},
                                        {"HDMI-1", {1366, 0}, {3840, 2160}},
                                        {"", {3286, 0}, {1080, 1920}}}));
}

// A compositor that takes the connection and never answers, or none at all, holds nobody.
TEST(WaylandOutputsTest, NoAnswerWithinTheLimitGivesNothing) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("silent"));
  const int silent = listeningSocket(path);
  EXPECT_TRUE(platform::readWaylandOutputs(path, 100ms).isEmpty());
  close(silent);
  EXPECT_TRUE(platform::readWaylandOutputs(folder.filePath(QStringLiteral("none")), 100ms).isEmpty());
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
