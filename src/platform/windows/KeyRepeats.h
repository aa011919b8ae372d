#pragma once

#include <QtGlobal>

class QKeyEvent;

namespace platform {

// Tells a held key's repeats from a key pressed again, for the rules that take one key a press.
// X11 marks a key let go and pressed again within one stamped millisecond as a repeat, and a busy
// server stamps a reader's double digit so; a held key repeats only after the repeat delay, so
// there a repeat stamped at a reader's pace after a key pressed, not held, is the key pressed
// again. On Wayland the toolkit makes the repeats itself, stamped as the press they repeat, and
// makes them too for a key already let go when the program was too busy to hear it in time:
// every one is a held key's.
class KeyRepeats {
public:
  // `toolkitRepeats`: the repeats are the toolkit's, as on Wayland.
  explicit KeyRepeats(bool toolkitRepeats = madeByToolkit());

  static bool madeByToolkit();

  bool heldRepeat(const QKeyEvent& key) const;
  // Stamped by the window system at a reader's pace after the key pressed before.
  bool atReadersPace(const QKeyEvent& key) const;
  // `key`, pressed, is now the key pressed before.
  void pressed(const QKeyEvent& key);

private:
  bool toolkitRepeats_;
  quint64 lastStamp_ = 0; // the time the window system stamped on the last key, 0 for none
  bool lastHeld_ = false; // the last key was a held key's repeat
};

} // namespace platform
