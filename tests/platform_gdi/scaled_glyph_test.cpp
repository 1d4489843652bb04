// Glyph images scaled to sizes the glyph tables do not hold.
#include "gdi/tables/scaled_glyph.h"

#include <gtest/gtest.h>

#include <numeric>

namespace handheld::gdi::tables {
namespace {

GlyphImage Block(int width, int height, std::uint8_t level) {
  GlyphImage g;
  g.advance = width + 2;
  g.left = 1;
  g.top = height;
  g.width = width;
  g.height = height;
  g.coverage.assign(static_cast<std::size_t>(width) * height, level);
  return g;
}

long Ink(const GlyphImage& g) {
  return std::accumulate(g.coverage.begin(), g.coverage.end(), 0L);
}

TEST(ScaledGlyph, TheSameSizeIsTheSameImage) {
  GlyphImage g = Block(3, 4, 0);
  g.coverage = {0, 10, 255, 7, 0, 128, 255, 255, 1, 30, 60, 90};
  const GlyphImage same = ScaledGlyph(g, 1.0);
  EXPECT_EQ(same.advance, g.advance);
  EXPECT_EQ(same.left, g.left);
  EXPECT_EQ(same.top, g.top);
  EXPECT_EQ(same.width, g.width);
  EXPECT_EQ(same.height, g.height);
  EXPECT_EQ(same.coverage, g.coverage);
}

TEST(ScaledGlyph, GrowingKeepsSolidInkSolidAndInPlace) {
  const GlyphImage big = ScaledGlyph(Block(2, 3, 255), 2.0);
  EXPECT_EQ(big.advance, 8);
  EXPECT_EQ(big.left, 2);
  EXPECT_EQ(big.top, 6);
  ASSERT_EQ(big.width, 4);
  ASSERT_EQ(big.height, 6);
  for (std::uint8_t level : big.coverage) EXPECT_EQ(level, 255);
}

TEST(ScaledGlyph, ShrinkingKeepsTheInkOfTheArea) {
  const GlyphImage source = Block(12, 16, 200);
  for (const double scale : {0.5, 0.75, 0.3}) {
    SCOPED_TRACE(scale);
    const GlyphImage small = ScaledGlyph(source, scale);
    EXPECT_NEAR(static_cast<double>(Ink(small)), Ink(source) * scale * scale,
                Ink(source) * scale * scale * 0.05);
    // Placed where the source was, scaled: within a pixel of it.
    EXPECT_NEAR(small.left, source.left * scale, 1.0);
    EXPECT_NEAR(small.top, source.top * scale, 1.0);
    EXPECT_NEAR(small.width, source.width * scale, 2.0);
    EXPECT_EQ(small.coverage.size(), static_cast<std::size_t>(small.width) * small.height);
  }
}

TEST(ScaledGlyph, AGlyphWithoutInkKeepsOnlyItsAdvance) {
  GlyphImage space;
  space.advance = 4;
  const GlyphImage big = ScaledGlyph(space, 2.5);
  EXPECT_EQ(big.advance, 10);
  EXPECT_EQ(big.width, 0);
  EXPECT_TRUE(big.coverage.empty());
  EXPECT_TRUE(ScaledGlyph(Block(3, 3, 0), 0.5).coverage.empty());
}

}  // namespace
}  // namespace handheld::gdi::tables
