#include "KeyBurst.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>

namespace e2e {

bool sendKeyBurst(const QString& display, const QList<quint8>& keyCodes, int paceMs) {
  const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
      xcb_connect(display.toLocal8Bit().constData(), nullptr), xcb_disconnect);
  if (xcb_connection_has_error(connection.get())) return false;
  bool first = true;
  for (const quint8 keyCode : keyCodes) {
    // A fake key's time is how long the server waits before it takes it.
    const auto delayMs = static_cast<uint32_t>(first ? 0 : paceMs);
    xcb_test_fake_input(connection.get(), XCB_KEY_PRESS, keyCode, delayMs, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection.get(), XCB_KEY_RELEASE, keyCode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    first = false;
  }
  // The round trip returns once the server has taken every key before it.
  const std::unique_ptr<xcb_get_input_focus_reply_t, void (*)(void*)> focus(
      xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()), nullptr), std::free);
  return focus != nullptr;
}

} // namespace e2e
