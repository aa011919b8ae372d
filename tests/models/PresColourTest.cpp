#include "models/PresColour.h"

#include <gtest/gtest.h>

using namespace models;

TEST(PresColourTest, TextsRoundTrip) {
  const struct {
    const char* text;
    TColor value;
  } cases[] = {
      {"$00FCFCFC", 0xFCFCFC}, {"$00123456", 0x123456}, {"$00000001", 0x000001}, {"clSilver", 0xC0C0C0},
      {"clNavy", 0x800000},    {"clTeal", 0x808000},    {"clRed", 0x0000FF},     {"clBlue", 0xFF0000},
      {"clWhite", 0xFFFFFF},   {"clPurple", 0x800080},  {"clBlack", 0x000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StringToColor(c.text), c.value);
    EXPECT_EQ(ColorToString(c.value), c.text);
  }
  // Other spellings the original reads as well.
  EXPECT_EQ(StringToColor("CLSILVER"), 0xC0C0C0u);
  EXPECT_EQ(StringToColor("$0000FF"), 0x0000FFu);
  EXPECT_EQ(StringToColor("255"), 0x0000FFu);
  EXPECT_EQ(ColorToString(0x0000FF), "clRed");
}

TEST(PresColourTest, UnreadableTextsGiveNothing) {
  for (const char* text : {"", "$", "$00GG0000", "$001234567", "clRouge", "12a"})
    EXPECT_FALSE(StringToColor(text).has_value()) << text;
}

TEST(PresColourTest, BlueIsTheHighByte) {
  EXPECT_EQ(toQColor(0x800000), QColor(0, 0, 128));
  EXPECT_EQ(fromQColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
}
