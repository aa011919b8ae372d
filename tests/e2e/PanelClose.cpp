/*
 * Asks the X window manager to close a window with the _NET_CLOSE_WINDOW client message sent to
 * the root, over a connection of its own that the unique_ptrs drop on each return, then confirms
 * delivery with a round trip.
 */
#include "PanelClose.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace e2e {

bool closeAsPanelDoes(const QString& display, qulonglong window) {
  const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
      xcb_connect(display.toLocal8Bit().constData(), nullptr), xcb_disconnect);
  // xcb_connect returns a connection object even on failure, so failure shows only through its
  // error state.
  if (xcb_connection_has_error(connection.get())) return false;
  constexpr char kCloseWindow[] = "_NET_CLOSE_WINDOW";
  const std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> atom(
      xcb_intern_atom_reply(connection.get(),
                            xcb_intern_atom(connection.get(), 0, strlen(kCloseWindow), kCloseWindow),
                            nullptr),
      std::free);
  if (!atom) return false;
  // Under EWMH, source indication 2 marks a pager or a person's direct action.
  constexpr uint32_t kFromPager = 2;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window);
  message.type = atom->atom;
  message.data.data32[0] = XCB_CURRENT_TIME;
  message.data.data32[1] = kFromPager;
  // The root of the server's first screen.
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
  // The substructure masks on the root reach the window manager, which selects redirect there.
  xcb_send_event(connection.get(), 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  // The round trip returns once the server has passed the request on.
  const std::unique_ptr<xcb_get_input_focus_reply_t, void (*)(void*)> focus(
      xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()), nullptr), std::free);
  // No reply means the connection broke before the request was passed on.
  return focus != nullptr;
}

} // namespace e2e
