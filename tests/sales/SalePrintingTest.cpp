#include "sales/SalePrinting.h"
#include "SalesGame.h"
#include "games/LgnImpCarte.h"

#include <gtest/gtest.h>

using namespace sales;

TEST(SalePrintingTest, StyleEntriesGiveTheirFontColoursAndLayout) {
  const QStringList english = predefinedStyleNames(true);
  ASSERT_EQ(english.size(), 61);
  EXPECT_EQ(english[0], "No styling - no styling applied");
  EXPECT_EQ(english[1], "College - 2 numbers - black");
  EXPECT_EQ(english[7], "Go Long - 1 number - black");
  EXPECT_EQ(english[12], "Go Long - 2 numbers - yellow");
  EXPECT_EQ(english[60], "Bodoni - 1 number - white");
  EXPECT_EQ(predefinedStyleNames(false)[24], "Haettenschweiler - 2 numéros - bleu");

  const struct {
    int entry;
    const char* font;
    const char* file;
    int NbElt, PlTG, Rectif1;
    unsigned Ccl, Mcl, Fcl;
  } cases[] = {
      {12, "Go Long", "Golong.ttf", 3, 44, 200, 0x99FFFF, 0x00FFFF, 0x00CCFF},
      {10, "Bodoni", "Bodoni.ttf", 1, 42, 100, 0x808080, 0x969696, 0x000000},
      {7, "Go Long", "Golong.ttf", 1, 44, 100, 0x808080, 0x969696, 0x000000},
      {53, "Pop Warner", "Pop Warner.ttf", 3, 44, 100, 0xFFFFFF, 0x969696, 0x000000},
  };
  for (const auto& c : cases) {
    const auto style = predefinedStyle(c.entry);
    ASSERT_TRUE(style) << c.entry;
    EXPECT_EQ(style->NmPl, c.font) << c.entry;
    EXPECT_EQ(style->NmFicPl, c.file) << c.entry;
    EXPECT_EQ(style->NbElt, c.NbElt) << c.entry;
    EXPECT_EQ(style->PlTG, c.PlTG) << c.entry;
    EXPECT_EQ(style->Rectif1, c.Rectif1) << c.entry;
    EXPECT_EQ(style->Ccl, c.Ccl) << c.entry;
    EXPECT_EQ(style->Mcl, c.Mcl) << c.entry;
    EXPECT_EQ(style->Fcl, c.Fcl) << c.entry;
    EXPECT_EQ(style->PlHT, 44);
    EXPECT_EQ(style->PlBS, 12);
  }
  EXPECT_FALSE(predefinedStyle(0));
  EXPECT_FALSE(predefinedStyle(61));
}

TEST(SalePrintingTest, LayoutAndModeFollowTheChoices) {
  EXPECT_EQ(saleLayout(false, false, 0), SaleLayout::StandardSheet);
  EXPECT_EQ(saleLayout(true, false, 0), SaleLayout::Model); // no standard sheet for 75 balls
  EXPECT_EQ(saleLayout(true, false, -1), SaleLayout::Model);
  EXPECT_EQ(saleLayout(false, false, 12), SaleLayout::Styled);
  EXPECT_EQ(saleLayout(true, false, 12), SaleLayout::Styled);
  EXPECT_EQ(saleLayout(false, true, 12), SaleLayout::Model);

  const std::pair<const char*, PrintMode> modes[] = {{"", PrintMode::Ask},      {"D", PrintMode::Ask},
                                                     {"A", PrintMode::Preview}, {"J", PrintMode::Never},
                                                     {"S", PrintMode::Direct},  {"X", PrintMode::Nothing}};
  for (const auto& [value, mode] : modes)
    EXPECT_EQ(printMode(value), mode) << value;
}

TEST(SalePrintingTest, PrintLinesCarryTheCardsTextsAtTheirPlaces) {
  SalesGame game("JJE");
  platform::Record card = game.record(2);
  card.setText(games::tcarte::InfA, u"Loto du club");
  card.setText(games::tcarte::InfMB, u"Table 4");
  game.file().write(2, card);
  const QStringList lines = printLines(game.path(), {"00002", "00009", "00001"});
  ASSERT_EQ(lines.size(), 2);
  const QString& line = lines[0];
  ASSERT_EQ(line.size(), 86 + 1 + 1 + 70 + 70 + 17 + 17);
  EXPECT_EQ(line.left(5), "00002");
  EXPECT_EQ(line.mid(86, 2), "JS");
  EXPECT_EQ(line.mid(88, 70).trimmed(), "Loto du club");
  EXPECT_EQ(line.mid(245, 17).trimmed(), "Table 4");
  EXPECT_TRUE(LgnImpCarte::parse(line, 27)); // the layouts read it
  EXPECT_EQ(lines[1].left(5), "00001");
}
