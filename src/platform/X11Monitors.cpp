#include "platform/OutputModes.h"

#include <QGuiApplication>

#if PELLANDRA_X11_MONITORS
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace platform {

#if PELLANDRA_X11_MONITORS && QT_CONFIG(xcb)
namespace {

// RandR 1.5's GetMonitors, asked through xcb's extension interface: the monitors as the server
// splits its screen, each in its pixels, which Qt gives only rounded through its scale.
xcb_extension_t randrExtension{"RANDR", 0};
constexpr uint8_t kRandrGetMonitors = 42;
constexpr size_t kRandrReplyHeader = 32, kRandrMonitorInfo = 24;
// A desk has a few monitors; a reply claiming more is not believed.
constexpr uint32_t kMaxX11Monitors = 16;

struct GetMonitorsRequest {
  uint8_t major = 0, minor = kRandrGetMonitors;
  uint16_t length = 0;
  uint32_t window = 0;
  uint8_t activeOnly = 1, pad[3] = {};
};
static_assert(sizeof(GetMonitorsRequest) == 12);

struct FreeX11Reply {
  void operator()(void* reply) const { std::free(reply); }
};

template <typename T> T fieldAt(const uint8_t* bytes, size_t offset) {
  T value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

QString atomName(xcb_connection_t* connection, xcb_atom_t atom) {
  const std::unique_ptr<xcb_get_atom_name_reply_t, FreeX11Reply> reply(
      xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr));
  if (!reply) return {};
  return QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
}

} // namespace

QList<OutputMode> readX11Monitors() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return {};
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &randrExtension);
  if (!randr || !randr->present) return {};
  GetMonitorsRequest request;
  request.window = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  iovec parts[4] = {};
  parts[2] = {&request, sizeof request};
  const xcb_protocol_request_t asked{1, &randrExtension, kRandrGetMonitors, 0};
  const unsigned int sequence = xcb_send_request(connection, XCB_REQUEST_CHECKED, parts + 2, &asked);
  xcb_generic_error_t* error = nullptr;
  const std::unique_ptr<uint8_t, FreeX11Reply> reply(
      static_cast<uint8_t*>(xcb_wait_for_reply(connection, sequence, &error)));
  std::free(error); // a server older than RandR 1.5 has no monitors to tell
  if (!reply) return {};
  const size_t size = kRandrReplyHeader + 4 * size_t(fieldAt<uint32_t>(reply.get(), 4));
  const uint32_t count = std::min(fieldAt<uint32_t>(reply.get(), 12), kMaxX11Monitors);
  QList<OutputMode> monitors;
  size_t at = kRandrReplyHeader;
  for (uint32_t i = 0; i < count && at + kRandrMonitorInfo <= size; ++i) {
    const uint8_t* info = reply.get() + at;
    monitors.append({atomName(connection, fieldAt<uint32_t>(info, 0)),
                     {fieldAt<int16_t>(info, 8), fieldAt<int16_t>(info, 10)},
                     {fieldAt<uint16_t>(info, 12), fieldAt<uint16_t>(info, 14)}});
    at += kRandrMonitorInfo + 4 * size_t(fieldAt<uint16_t>(info, 6));
  }
  return monitors;
}

#else

QList<OutputMode> readX11Monitors() { return {}; }

#endif

} // namespace platform
