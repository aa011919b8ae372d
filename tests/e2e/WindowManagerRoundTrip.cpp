/*
 * Sends a _NET_REQUEST_FRAME_EXTENTS client message to the root window and waits for the
 * property-change event that the manager's _NET_FRAME_EXTENTS write on a private window produces.
 * The constructor connects, makes the unmapped 1x1 window with property changes selected and
 * interns both atoms once. run may be called any number of times; each call first drops queued
 * events, so an earlier answer is not taken for this one.
 */
#include "WindowManagerRoundTrip.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <poll.h>

namespace {

xcb_atom_t internedAtom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, strlen(name), name), nullptr);
  // only_if_exists is 0, so a missing atom is created; a failed request yields XCB_ATOM_NONE,
  // which run refuses.
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  free(reply);
  return atom;
}

} // namespace

WindowManagerRoundTrip::WindowManagerRoundTrip(const QString& display) {
  connection_ = xcb_connect(display.toLocal8Bit().constData(), nullptr);
  // Ids and atoms then stay 0, so run returns false at once.
  if (xcb_connection_has_error(connection_)) return;
  root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  // The manager answers _NET_REQUEST_FRAME_EXTENTS on a window it does not manage by writing
  // _NET_FRAME_EXTENTS on it: a window of our own, never mapped, that only this round trip uses.
  window_ = xcb_generate_id(connection_);
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  request_ = internedAtom(connection_, "_NET_REQUEST_FRAME_EXTENTS");
  answer_ = internedAtom(connection_, "_NET_FRAME_EXTENTS");
}

WindowManagerRoundTrip::~WindowManagerRoundTrip() { xcb_disconnect(connection_); }

bool WindowManagerRoundTrip::run(int timeoutMs) const {
  if (xcb_connection_has_error(connection_) || !request_ || !answer_) return false;
  while (xcb_generic_event_t* stale = xcb_poll_for_event(connection_))
    free(stale);
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window_;
  message.type = request_;
  // Sent to the root with the substructure masks, as EWMH client messages are, so the manager that
  // selected redirect there receives it.
  xcb_send_event(connection_, 0, root_,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection_);
  const QDeadlineTimer deadline(timeoutMs);
  pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
  while (!deadline.hasExpired()) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      // The top bit of response_type marks a client-sent event; masking it lets such events count
      // too.
      const bool answered = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                            reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == answer_;
      free(event);
      if (answered) return true;
    }
    if (xcb_connection_has_error(connection_)) return false;
    // Sleeps on the socket for at most 100 ms, or less near the deadline; incoming data wakes it
    // early.
    poll(&socket, 1, static_cast<int>(std::min<qint64>(deadline.remainingTime(), 100)));
  }
  return false;
}
