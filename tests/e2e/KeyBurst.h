#pragma once

#include <QList>
#include <QString>

namespace e2e {

// Presses and lets go each key (by its X key code) on the X server `display`, all in one write:
// the server takes and stamps them at its own pace, as a reader's keys come through the kernel,
// whatever the test's own process waits for on a busy machine. With `paceMs` the server itself
// waits that long before each key after the first (XTest's delay), so it stamps them that far
// apart, as a reader's clock does. False when the server refused.
bool sendKeyBurst(const QString& display, const QList<quint8>& keyCodes, int paceMs = 0);

} // namespace e2e
