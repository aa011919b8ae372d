#pragma once

#include <QString>

namespace e2e {

// Asks the window manager of the X server `display` to close `window` (_NET_CLOSE_WINDOW), as a
// panel's window list does, whichever window has the keyboard: the window is asked to close and
// keeps none. False when the server refused.
bool closeAsPanelDoes(const QString& display, qulonglong window);

} // namespace e2e
