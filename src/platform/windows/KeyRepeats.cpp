/*
 * Tells a held key's auto-repeats from a key pressed again; pressed() keeps the last press's stamp
 * and verdict for the next one.
 */
#include "platform/windows/KeyRepeats.h"

#include "platform/ScanDetector.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace platform {

KeyRepeats::KeyRepeats(bool toolkitRepeats) : toolkitRepeats_(toolkitRepeats) {}

bool KeyRepeats::madeByToolkit() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool KeyRepeats::heldRepeat(const QKeyEvent& key) const {
  return key.isAutoRepeat() && (toolkitRepeats_ || lastHeld_ || !atReadersPace(key));
}

bool KeyRepeats::atReadersPace(const QKeyEvent& key) const {
  const quint64 stamp = key.timestamp();
  // A zero stamp on either press, or a stamp going backwards, is never at a reader's pace.
  return stamp != 0 && lastStamp_ != 0 && stamp >= lastStamp_ && stamp - lastStamp_ <= kReaderMsAKey;
}

void KeyRepeats::pressed(const QKeyEvent& key) {
  lastHeld_ = heldRepeat(key);
  lastStamp_ = key.timestamp();
}

} // namespace platform
