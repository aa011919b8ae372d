/*
 * Tests the colour texts and values of model files. StringToColor reads a text into a TColor, or
 * into nothing when the text cannot be read. ColorToString writes the value back, and toQColor and
 * fromQColor convert between TColor and QColor. Red sits in the low byte and blue in the high byte
 * of the colour bits. Values with 0xFF in the top byte stand for desktop system colours, looked up
 * in a given palette, in a fixed light palette when null is passed, or in the application palette
 * by default.
 */
#include "models/PresColour.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

using namespace models;

// Every pair must convert both ways, and named colours show the byte order: clNavy is 0x800000,
// blue 128.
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
  // Other spellings model files may hold, read as well.
  EXPECT_EQ(StringToColor("CLSILVER"), 0xC0C0C0u);
  // A six-digit hex text and a plain decimal are read as well. 255 is 0x0000FF, which writes back
  // as clRed rather than as hex.
  EXPECT_EQ(StringToColor("$0000FF"), 0x0000FFu);
  EXPECT_EQ(StringToColor("255"), 0x0000FFu);
  EXPECT_EQ(ColorToString(0x0000FF), "clRed");
}

TEST(PresColourTest, UnreadableTextsGiveNothing) {
  // The cases are an empty text, a bare '$', non-hex digits, nine digits after '$', an unknown
  // name, and digits followed by a letter.
  for (const char* text : {"", "$", "$00GG0000", "$001234567", "clRouge", "12a"})
    EXPECT_FALSE(StringToColor(text).has_value()) << text;
}

TEST(PresColourTest, BlueIsTheHighByte) {
  EXPECT_EQ(toQColor(0x800000), QColor(0, 0, 128));
  // Red 0x12 goes to the low byte and blue 0x56 to the high byte, which gives 0x563412.
  EXPECT_EQ(fromQColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
}

TEST(PresColourTest, SystemColoursAreTheDesktopsOwn) {
  const struct {
    const char* text;
    TColor value;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QColor light;
  } cases[] = {
      {"clBtnFace", 0xFF00000F, QPalette::Active, QPalette::Button, QColor(0xF0, 0xF0, 0xF0)},
      {"clWindow", 0xFF000005, QPalette::Active, QPalette::Base, Qt::white},
      {"clWindowText", 0xFF000008, QPalette::Active, QPalette::Text, Qt::black},
      {"clHighlight", 0xFF00000D, QPalette::Active, QPalette::Highlight, QColor(0x00, 0x78, 0xD7)},
      {"clGrayText", 0xFF000011, QPalette::Disabled, QPalette::Text, QColor(0x6D, 0x6D, 0x6D)},
      {"clInfoBk", 0xFF000018, QPalette::Active, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1)},
  };
  // Each role gets a distinct colour whose blue part is the low byte of its system value.
  // clBtnFace 0xFF00000F, for example, gives (0x12, 0x34, 0x0F), so a role mix-up would show.
  QPalette palette;
  for (const auto& c : cases)
    palette.setColor(c.group, c.role, QColor(0x12, 0x34, static_cast<int>(c.value & 0xFF)));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StringToColor(c.text), c.value);
    EXPECT_EQ(ColorToString(c.value), c.text);
    EXPECT_EQ(toQColor(c.value, &palette), QColor(0x12, 0x34, static_cast<int>(c.value & 0xFF)));
    EXPECT_EQ(toQColor(c.value, nullptr), c.light);
    EXPECT_EQ(toQColor(c.value), QGuiApplication::palette().color(c.group, c.role));
  }
  EXPECT_EQ(StringToColor("$FF00000F"), 0xFF00000Fu);
  // The lower-case text clnone still reads as kNoColour, which gives a fully transparent QColor.
  // kDefaultColour takes the palette's Base role.
  EXPECT_EQ(StringToColor("clnone"), kNoColour);
  EXPECT_EQ(toQColor(kNoColour).alpha(), 0);
  EXPECT_EQ(toQColor(kDefaultColour, &palette), palette.color(QPalette::Base));
}
