// The colour themes: the stored index and its fallbacks, names, and the colours each gives.
#include "shell/Themes.h"
#include "shell/SettingsStore.h"
#include "support/FreshSettings.h"

#include <gtest/gtest.h>

using namespace shell::theme;

TEST(ThemesTest, StartAppliesTheStoredThemeOrTheDefaultAndWritesItBack) {
  struct Case {
    const char* stored; // nullptr: missing
    int index;
    const char* name;
    const char* appliPres; // what AppliPres reads afterwards ("" unwritten)
  };
  const Case cases[] = {
      {nullptr, 14, "Gris Oscuro", ""}, {"0", 14, "Gris Oscuro", "-1"}, {"40", 14, "Gris Oscuro", "-1"},
      {"abc", 14, "Gris Oscuro", "-1"}, {"3", 3, "Black", "-1"},        {" 39 ", 39, "Zodiac_F", "-1"},
      {"1", 1, "Agate", "-1"},
  };
  for (const Case& c : cases) {
    clearSettings();
    if (c.stored) EcrireValeurReg(QStringLiteral("AppliPresNv"), QString::fromLatin1(c.stored));
    EXPECT_EQ(ActivSkinsRegistre(), c.index) << (c.stored ? c.stored : "missing");
    EXPECT_EQ(LireValeurReg(QStringLiteral("AppliPresNv")), QString::number(c.index));
    EXPECT_EQ(LireValeurReg(QStringLiteral("AppliPresNom")), QLatin1String(c.name));
    EXPECT_EQ(LireValeurReg(QStringLiteral("AppliPres")), QLatin1String(c.appliPres));
  }
  clearSettings();
}

TEST(ThemesTest, NamesAndIndexesGoBothWays) {
  for (int index = 1; index <= kCount; ++index) {
    ASSERT_FALSE(name(index).isEmpty()) << index;
    EXPECT_EQ(RetourIndexSkn(name(index)), index) << index;
  }
  EXPECT_EQ(RetourIndexSkn(QStringLiteral("  Pierre Bleue ")), 28);
  EXPECT_EQ(RetourIndexSkn(QStringLiteral("Pierre")), 0);
  EXPECT_EQ(RetourIndexSkn(QString()), 0);
  EXPECT_TRUE(name(0).isEmpty());
  EXPECT_TRUE(name(40).isEmpty());
}

TEST(ThemesTest, HomePanelTakesTheThemesOwnColours) {
  const HomeColours black = homeColours(3);
  EXPECT_EQ(black.background, QColor(0xB3, 0xBB, 0xC2));
  EXPECT_EQ(black.titles, Qt::white);
  EXPECT_EQ(black.links, Qt::white);
  EXPECT_FALSE(black.titlePanels);
  const HomeColours pierre = homeColours(28);
  EXPECT_EQ(pierre.background, QColor(0xF0, 0xF0, 0xF0));
  EXPECT_EQ(pierre.titles, Qt::black);
  EXPECT_EQ(pierre.links, QColor(0, 0, 0xFF));
  EXPECT_EQ(pierre.titlePanels, QColor(0, 0, 0xFF));
  EXPECT_EQ(homeColours(35).titlePanels, QColor(0x63, 0x96, 0xD9));
}

// Each family draws readable text on every surface, dark themes light on dark and light
// themes the reverse, and no two themes of a different look share one palette.
TEST(ThemesTest, EveryThemeReadsWellInItsFamily) {
  int dark = 0;
  for (int index = 1; index <= kCount; ++index) {
    const Palette p = palette(index);
    SCOPED_TRACE(name(index).toStdString());
    EXPECT_EQ(p.accent, homeColours(index).background);
    EXPECT_GE(contrast(p.windowText, p.window), 7.0);
    EXPECT_GE(contrast(p.text, p.base), 7.0);
    EXPECT_GE(contrast(p.buttonText, p.button), 4.5);
    EXPECT_GE(contrast(p.highlightedText, p.highlight), 4.5);
    if (p.dark) {
      ++dark;
      EXPECT_LT(luminance(p.window), 0.1);
      EXPECT_GT(luminance(p.text), 0.7);
    } else {
      EXPECT_GT(luminance(p.window), 0.5);
      EXPECT_LT(luminance(p.text), 0.05);
    }
  }
  EXPECT_EQ(dark, 8);
  EXPECT_TRUE(palette(14).dark); // the default theme
  EXPECT_NE(palette(4).window, palette(17).window);
  EXPECT_NE(palette(14).window, palette(18).window);
}
