#include "KeyBurst.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>

namespace e2e {

bool sendKeyBurst(const QString& display, const QList<quint8>& keyCodes) {
  const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
      xcb_connect(display.toLocal8Bit().constData(), nullptr), xcb_disconnect);
  if (xcb_connection_has_error(connection.get())) return false;
  for (const quint8 keyCode : keyCodes)
    for (const quint8 type : {XCB_KEY_PRESS, XCB_KEY_RELEASE})
      xcb_test_fake_input(connection.get(), type, keyCode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  // The round trip returns once the server has taken every key before it.
  const std::unique_ptr<xcb_get_input_focus_reply_t, void (*)(void*)> focus(
      xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()), nullptr), std::free);
  return focus != nullptr;
}

} // namespace e2e
