/*
 * Checks the text a monitor is listed under: its size in its own pixels, then any model after a
 * comma, then its connector in brackets, with "&" doubled so the model gives no shortcut letter.
 */
#include "draw/MonitorNames.h"

#include <gtest/gtest.h>

using draw::MonitorFacts;

// A monitor reads its size in its own pixels whether Qt gives its geometry in points (X11, weston)
// or in pixels (mutter), at 100 % and at 200 %.
TEST(MonitorNamesTest, SizeIsInTheMonitorsOwnPixels) {
  // Each monitor gives its geometry, its scale, an optional pixel size, a model and a connector.
  // With no pixel size, the geometry is scaled and rounded: 1093 x 1.25 = 1366.25 and 614 x 1.25 =
  // 767.5 give 1366x768. A pixel size, when given, wins, so mutter's 1366x768 at 200 % stays as it
  // is.
  const struct {
    const char* desktop;
    MonitorFacts monitor;
    const char* name;
  } cases[] = {
      {"X11, 100 %", {{1920, 1080}, 1, std::nullopt, "", "HDMI-1"}, "1920x1080 (HDMI-1)"},
      {"X11, 200 %, points", {{960, 540}, 2, std::nullopt, "", "HDMI-1"}, "1920x1080 (HDMI-1)"},
      {"X11, 125 %, points", {{1093, 614}, 1.25, std::nullopt, "", "eDP-1"}, "1366x768 (eDP-1)"},
      {"weston, 100 %", {{1366, 768}, 1, QSize(1366, 768), "", "X1"}, "1366x768 (X1)"},
      {"weston, 200 %, points", {{960, 540}, 2, QSize(1920, 1080), "", "X2"}, "1920x1080 (X2)"},
      {"mutter, 200 %, pixels", {{1366, 768}, 2, QSize(1366, 768), "", "Meta-1"}, "1366x768 (Meta-1)"},
      {"mutter, 4K at 200 %", {{3840, 2160}, 2, QSize(3840, 2160), "", "DP-1"}, "3840x2160 (DP-1)"},
      {"turned a quarter", {{1080, 1920}, 1, QSize(1080, 1920), "", "DP-2"}, "1080x1920 (DP-2)"},
      {"a model",
       {{1920, 1080}, 1, std::nullopt, "Beamer 3000", "HDMI-1"},
       "1920x1080, Beamer 3000 (HDMI-1)"},
      {"no shortcut letter",
       {{1920, 1080}, 1, std::nullopt, "Light & Sound", "HDMI-1"},
       "1920x1080, Light && Sound (HDMI-1)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(draw::monitorDescription(c.monitor).toStdString(), c.name) << c.desktop;
}
