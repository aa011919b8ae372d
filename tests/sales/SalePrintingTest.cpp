/*
 * Checks the plain choices behind sale printing: the layout that the flags and a predefined-style
 * index select, the print mode each setting value gives, and the fixed-width lines printLinesOf
 * builds from the game's cards.
 */
#include "sales/SalePrinting.h"
#include "SalesGame.h"
#include "games/LgnImpCarte.h"
#include "printing/CardPrintLines.h"
#include "printing/PrintedLayouts.h"

#include <gtest/gtest.h>

using namespace sales;

TEST(SalePrintingTest, LayoutAndModeFollowTheChoices) {
  using printing::chooseLayout, printing::LayoutKind;
  // The third argument is the style entry: 0 and -1 select none, 12 and 60 a styled layout, and 61
  // is past the list and falls back.
  EXPECT_EQ(chooseLayout(false, false, 0).kind, LayoutKind::FourPerPage);
  EXPECT_EQ(chooseLayout(true, false, 0).kind, LayoutKind::Model); // no standard sheet for 75 balls
  EXPECT_EQ(chooseLayout(true, false, -1).kind, LayoutKind::Model);
  EXPECT_EQ(chooseLayout(false, false, 12).kind, LayoutKind::Styled);
  EXPECT_EQ(chooseLayout(true, false, 12).kind, LayoutKind::StyledBingo);
  EXPECT_EQ(chooseLayout(false, true, 12).kind, LayoutKind::Model);
  EXPECT_EQ(chooseLayout(false, false, 60).kind, LayoutKind::Styled);
  EXPECT_EQ(chooseLayout(false, false, 61).kind, LayoutKind::FourPerPage); // past the style list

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
  // Card 00009 does not exist in this three-card game and gives no line; the others come in the
  // order asked. value_or turns a failed read into no lines.
  const QStringList lines =
      printing::printLinesOf(game.path(), {"00002", "00009", "00001"}).value_or(QStringList{});
  ASSERT_EQ(lines.size(), 2);
  const QString& line = lines[0];
  ASSERT_EQ(line.size(), 86 + 1 + 1 + 70 + 70 + 17 + 17);
  EXPECT_EQ(line.left(5), "00002");
  // State J, then the Coupon "S" every SalesGame card carries; the texts follow at 88, 158, 228
  // and 245, 70, 70, 17 and 17 wide.
  EXPECT_EQ(line.mid(86, 2), "JS");
  EXPECT_EQ(line.mid(88, 70).trimmed(), "Loto du club");
  EXPECT_EQ(line.mid(245, 17).trimmed(), "Table 4");
  EXPECT_TRUE(LgnImpCarte::parse(line, 27)); // the layouts read it
  EXPECT_EQ(lines[1].left(5), "00001");
}
