#include "platform/OutputModes.h"

#include <QGuiApplication>

#if PELLANDRA_X11_MONITORS
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace platform {

#if PELLANDRA_X11_MONITORS && QT_CONFIG(xcb)
namespace {

// A desk has a few monitors; a reply claiming more is not believed.
constexpr int kMaxX11Monitors = 16;

struct FreeX11Reply {
  void operator()(void* reply) const { std::free(reply); }
};

QString atomName(xcb_connection_t* connection, xcb_atom_t atom) {
  const std::unique_ptr<xcb_get_atom_name_reply_t, FreeX11Reply> reply(
      xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr));
  if (!reply) return {};
  return QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
}

} // namespace

// RandR 1.5 tells the monitors as the server splits its screen, each in its pixels, which Qt
// gives only rounded through its scale.
QList<OutputMode> readX11Monitors(xcb_connection_t* connection) {
  if (!connection || xcb_connection_has_error(connection)) return {};
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
  if (!randr || !randr->present) return {};
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_generic_error_t* error = nullptr;
  const std::unique_ptr<xcb_randr_get_monitors_reply_t, FreeX11Reply> reply(xcb_randr_get_monitors_reply(
      connection, xcb_randr_get_monitors(connection, root, /*get_active=*/1), &error));
  std::free(error); // a server older than RandR 1.5 has no monitors to tell
  if (!reply) return {};
  QList<OutputMode> monitors;
  for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get());
       it.rem && monitors.size() < kMaxX11Monitors; xcb_randr_monitor_info_next(&it))
    monitors.append(
        {atomName(connection, it.data->name), {it.data->x, it.data->y}, {it.data->width, it.data->height}});
  return monitors;
}

QList<OutputMode> readX11Monitors() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return readX11Monitors(x11 ? x11->connection() : nullptr);
}

#else

QList<OutputMode> readX11Monitors(xcb_connection_t*) { return {}; }
QList<OutputMode> readX11Monitors() { return {}; }

#endif

} // namespace platform
