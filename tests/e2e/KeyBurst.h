#pragma once

#include <QList>
#include <QString>

namespace e2e {

// Presses and lets go each key (by its X key code) on the X server `display`, all in one write:
// the server takes and stamps them at its own pace, as a reader's keys come through the kernel,
// whatever the test's own process waits for on a busy machine. False when the server refused.
bool sendKeyBurst(const QString& display, const QList<quint8>& keyCodes);

} // namespace e2e
