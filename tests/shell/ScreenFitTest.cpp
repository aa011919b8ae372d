#include "shell/windows/ScreenFit.h"

#include <gtest/gtest.h>

// Under Wayland the available area is the whole screen, its panels unknown: a window that does
// not fit whole opens maximised, so the compositor fits it between them.
TEST(ScreenFitTest, OnlyAWindowTooLargeForAScreenOfUnknownRoomOpensMaximised) {
  const struct {
    QSize design, room;
    bool roomKnown, maximised;
  } cases[] = {
      {{1514, 868}, {1366, 768}, false, true},   // the main window on a laptop under Wayland
      {{1514, 868}, {1366, 768}, true, false},   // the same under X11: fitted to the known room
      {{1514, 868}, {1920, 1080}, false, false}, // room to spare
      {{1112, 766}, {1366, 768}, false, true},   // too tall only
      {{1354, 500}, {1366, 768}, false, true},   // too wide only, once its frame counts
  };
  for (const auto& c : cases)
    EXPECT_EQ(shell::windows::opensMaximised(c.design, c.room, c.roomKnown), c.maximised)
        << c.design.width() << "x" << c.design.height() << " in " << c.room.width() << "x" << c.room.height();
}
