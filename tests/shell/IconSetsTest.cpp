// The icon sets drawn by the program: every symbol shows, and no two look alike.
#include "shell/IconSets.h"

#include <gtest/gtest.h>

using shell::icons::Glyph;

namespace {

// Share of the picture that is drawn on.
double inked(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      count += qAlpha(image.pixel(x, y)) > 128;
  return double(count) / (image.width() * image.height());
}

} // namespace

TEST(IconSetsTest, EverySymbolOfEverySetShowsAndDiffersFromTheOthers) {
  constexpr int glyphs = int(Glyph::Raffle) + 1;
  for (int set = 0; set < shell::icons::kSets; ++set) {
    QList<QImage> seen;
    for (int g = 0; g < glyphs; ++g) {
      const QImage picture = shell::icons::draw(set, Glyph(g), 48);
      SCOPED_TRACE(testing::Message() << "set " << set << " glyph " << g);
      EXPECT_EQ(picture.size(), QSize(48, 48));
      EXPECT_GT(inked(picture), 0.08);
      EXPECT_LT(inked(picture), 0.95);
      EXPECT_FALSE(seen.contains(picture));
      seen << picture;
      if (set > 0) {
        EXPECT_NE(picture, shell::icons::draw(set - 1, Glyph(g), 48));
      }
    }
    EXPECT_EQ(seen.size(), glyphs);
  }
  // The outline set follows the theme's ink; the coloured sets keep their colours.
  EXPECT_NE(shell::icons::draw(0, Glyph::Play, 32, Qt::white),
            shell::icons::draw(0, Glyph::Play, 32, Qt::black));
  EXPECT_EQ(shell::icons::draw(2, Glyph::Play, 32, Qt::white),
            shell::icons::draw(2, Glyph::Play, 32, Qt::black));
}
