#include "draw/CellFont.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

bool holds(const QFont& font, const QSize& cell) {
  const QFontMetricsF metrics(font);
  return metrics.horizontalAdvance(QStringLiteral("88")) <= cell.width() * 0.9 - 8 &&
         metrics.height() <= cell.height() * 0.9;
}

} // namespace

// A cell keeps the chosen size when it holds it; otherwise it takes the largest size that
// it holds, one pixel more would not fit.
TEST(CellFontTest, KeepsTheChosenSizeOrShrinksToTheLargestThatFits) {
  const struct {
    int points;
    QSize cell;
    bool kept;
  } cases[] = {
      {18, {120, 90}, true},  // a desk monitor's board at the usual size
      {37, {60, 48}, false},  // a laptop's first start: the chosen size is too large
      {37, {60, 200}, false}, // too wide only
      {37, {300, 30}, false}, // too high only
  };
  for (const auto& c : cases) {
    QFont chosen;
    chosen.setPointSize(c.points);
    chosen.setBold(true);
    const QFont font = draw::fontForCell(chosen, c.cell);
    EXPECT_TRUE(holds(font, c.cell)) << c.points << " in " << c.cell.width() << "x" << c.cell.height();
    EXPECT_EQ(font == chosen, c.kept) << c.cell.width() << "x" << c.cell.height();
    EXPECT_TRUE(font.bold());
    if (c.kept) continue;
    QFont larger = font;
    larger.setPixelSize(QFontInfo(font).pixelSize() + 1);
    EXPECT_FALSE(holds(larger, c.cell)) << c.cell.width() << "x" << c.cell.height();
  }
}
