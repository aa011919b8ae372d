#include "platform/windows/KeyRepeats.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A key pressed, as the window system stamped and marked it, and whether it is a held key's repeat.
struct Press {
  ulong stamp;
  bool markedRepeat;
  bool held;
};

struct Case {
  const char* name;
  bool toolkitRepeats;
  std::vector<Press> presses;
};

// X11 marks a double digit stamped in one millisecond as a repeat; a key held repeats after the
// delay, then at a reader's pace; on Wayland the toolkit's repeats carry the press's stamp.
const Case kCases[] = {
    {"X11: a double digit stamped in one millisecond", false, {{5000, false, false}, {5000, true, false}}},
    {"X11: a key held, then pressed again",
     false,
     {{5000, false, false},
      {5500, true, true},
      {5530, true, true},
      {5560, true, true},
      {5700, false, false}}},
    {"Wayland: a key held, or let go unheard",
     true,
     {{5000, false, false}, {5000, true, true}, {5000, true, true}}},
    {"a repeat sent within the program, unstamped", false, {{0, false, false}, {0, true, true}}},
};

TEST(KeyRepeatsTest, HeldKeysRepeatsAreToldFromKeysPressedAgain) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    platform::KeyRepeats repeats(c.toolkitRepeats);
    for (size_t i = 0; i < c.presses.size(); ++i) {
      const Press& press = c.presses[i];
      QKeyEvent key(QEvent::KeyPress, Qt::Key_6, Qt::NoModifier, QStringLiteral("6"), press.markedRepeat);
      key.setTimestamp(press.stamp);
      EXPECT_EQ(repeats.heldRepeat(key), press.held) << "press " << i;
      repeats.pressed(key);
    }
  }
}

} // namespace
