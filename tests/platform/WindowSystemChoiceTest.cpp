#include "platform/WindowSystemChoice.h"

#include <gtest/gtest.h>

namespace {

struct DisplayCase {
  const char* what;
  platform::DisplayEnvironment environment;
  QVersionNumber qt;
  QString platform;
};

TEST(WindowSystemChoice, XwaylandOnlyWhereQtsWaylandClientMayCrashAndNothingWasChosen) {
  const QString xcb = QStringLiteral("xcb");
  const QVersionNumber qt64(6, 4, 2), qt682(6, 8, 2), qt69(6, 9, 0);
  const DisplayCase cases[] = {
      {"Wayland session, Xwayland at hand, Qt 6.4", {{}, "wayland", "wayland-0", ":0"}, qt64, xcb},
      {"a compositor's socket named, no session type", {{}, {}, "wayland-0", ":0"}, qt64, xcb},
      {"a compositor's socket named in an X11 session", {{}, "x11", "wayland-0", ":0"}, qt64, xcb},
      {"Wayland session, no socket named", {{}, "wayland", {}, ":0"}, qt64, xcb},
      {"Wayland session, Qt 6.8.1", {{}, "wayland", "wayland-0", ":0"}, QVersionNumber(6, 8, 1), xcb},
      {"Wayland session, Qt 6.8.2", {{}, "wayland", "wayland-0", ":0"}, qt682, {}},
      {"Wayland session, Qt 6.9", {{}, "wayland", "wayland-0", ":0"}, qt69, {}},
      {"Wayland without Xwayland", {{}, "wayland", "wayland-0", {}}, qt64, {}},
      {"the person chose Wayland", {"wayland", "wayland", "wayland-0", ":0"}, qt64, {}},
      {"the person chose X11 already", {"xcb", "wayland", "wayland-0", ":0"}, qt64, {}},
      {"X11 session", {{}, "x11", {}, ":0"}, qt64, {}},
      {"no session type, no socket", {{}, {}, {}, ":0"}, qt64, {}},
  };
  for (const DisplayCase& c : cases)
    EXPECT_EQ(platform::platformAtStart(c.environment, c.qt), c.platform) << c.what;
}

} // namespace
