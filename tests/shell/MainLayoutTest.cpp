/*
 * Checks the main window's pure layout helpers: how a screen dpi maps to a scale percent, which
 * font size the standard buttons get for a window width, where the intermediate block sits in its
 * panel, and how a typed display correction is read.
 */
#include "shell/MainLayout.h"
#include "shell/SettingsStore.h"

#include <QSettings>

#include <gtest/gtest.h>

TEST(MainLayoutTest, DpiPercentMapsTheThreeKnownScales) {
  // Only 120, 144 and 192 move away from 100; any other value, such as 110 or 0, falls back to
  // 100.
  const std::pair<int, int> cases[] = {{96, 100}, {110, 100}, {120, 125}, {144, 150}, {192, 200}, {0, 100}};
  for (const auto& [dpi, percent] : cases)
    EXPECT_EQ(DpiPercent(dpi), percent) << dpi;
}

TEST(MainLayoutTest, DesktopDpiTakesTheScaleOfTheDesktop) {
  struct Case {
    double logical, ratio;
    int percent;
  };
  // Each case is picked so that logical dpi times ratio lands on a known scale, e.g. 96 × 1.25 =
  // 120 gives 125 and 144 × 1.0 = 144 gives 150.
  const Case cases[] = {{96, 1.5, 150}, {144, 1.0, 150}, {96, 1.25, 125}, {96, 2.0, 200}, {96, 1.0, 100}};
  for (const Case& c : cases)
    EXPECT_EQ(DpiPercent(DesktopDpi(c.logical, c.ratio)), c.percent) << c.logical << " x " << c.ratio;
}

TEST(MainLayoutTest, StandardButtonsFontSwitchesAroundAWidthOf1000) {
  EXPECT_EQ(StandardButtonsFontPoints(999), 8);
  // Exactly 1000 asks for no change, so the buttons keep whatever size they already had.
  EXPECT_EQ(StandardButtonsFontPoints(1000), std::nullopt);
  EXPECT_EQ(StandardButtonsFontPoints(1001), 10);
}

TEST(MainLayoutTest, IntermediateBlockSitsAboveTheMiddleAndSnapsToFourColumns) {
  const QRect block = IntermediateBlock(1000, 600);
  EXPECT_EQ(block.height(), 270);
  EXPECT_EQ(block.bottom() + 1, 300); // its bottom at the panel's middle
  // With a block height of 270 this is (31050 / 10000 = 3) × 5 = 15 in integer arithmetic, so the
  // width less 15 must be a multiple of four.
  const int h = (270 * 115 / 10000) * 5;
  EXPECT_EQ((block.width() - h) % 4, 0);
  EXPECT_LE(block.width(), 900);
  EXPECT_EQ(block.left(), (1000 - block.width()) / 2);
  EXPECT_EQ(IntermediateBlock(800, 1).top(), 1); // never above 1
  EXPECT_EQ(IntermediateColumnWidth(900, 10), 212);
}

TEST(MainLayoutTest, CorrectifDpiKeepsWholeNumbersFrom1To999) {
  // Spaces around the digits are accepted; zero, negatives, letters, empty text, 1000 and decimals
  // all give the default 100.
  const std::pair<const char*, int> cases[] = {{"125", 125},  {" 80 ", 80}, {"1", 1},     {"999", 999},
                                               {"0", 100},    {"-5", 100},  {"abc", 100}, {"", 100},
                                               {"1000", 100}, {"12.5", 100}};
  for (const auto& [typed, percent] : cases)
    EXPECT_EQ(CorrectifDpi(QString::fromLatin1(typed)), percent) << typed;
}
