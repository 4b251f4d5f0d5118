/*
 * Checks the glyph atlas of the text drawing: the sizes it bakes at, that a glyph is baked once
 * and then reused, what happens when the texture is full, and how it behaves without a font.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/gl/FontAtlas.h"

using namespace engine;

namespace {

TEST(FontAtlasTest, BakeSizesRoundUpToFewSteps) {
  struct Case {
    float pixels;
    int bake;
  };
  // Covers both limits (1 gives 8, 500 gives 128), exact steps that stay as they are (16, 64) and
  // values just above a step, which go up to the next (33 to 40, 65 to 80).
  const Case cases[] = {{1.0f, 8}, {13.0f, 16}, {16.0f, 16}, {33.0f, 40}, {64.0f, 64}, {65.0f, 80}, {500.0f, 128}};
  for (const Case& c : cases) EXPECT_EQ(FontAtlas::BakeSize(c.pixels), c.bake) << c.pixels;
}

TEST(FontAtlasTest, GlyphsAreBakedOnceWithTheirCoverageInTheTexture) {
  FontAtlas atlas;
  ASSERT_TRUE(atlas.available());
  // The texture's version grows when a glyph is baked, so an unchanged version later proves that
  // nothing was drawn again.
  const uint64_t version = atlas.texture()->version();
  const FontAtlas::Glyph a = atlas.GetGlyph('A', 32);
  ASSERT_TRUE(a.visible);
  EXPECT_GT(a.advance, 10.0f);
  EXPECT_GT(a.y1, 15.0f);  // a capital stands well above the baseline
  EXPECT_NEAR(a.y0, 0.0f, 1.5f);
  EXPECT_GT(atlas.texture()->version(), version);

  // The middle of the glyph's box carries coverage; asking again bakes nothing.
  const auto& t = *atlas.texture();
  int covered = 0;
  // Walks the glyph's box texel by texel: u and v run from 0 to 1, so one texel is 1 /
  // kTextureSize.
  for (float u = a.u0; u < a.u1; u += 1.0f / FontAtlas::kTextureSize)
    for (float v = a.v0; v < a.v1; v += 1.0f / FontAtlas::kTextureSize)
      if (t.GetPixel32(static_cast<int>(u * FontAtlas::kTextureSize), static_cast<int>(v * FontAtlas::kTextureSize)).a > 128)
        ++covered;
  EXPECT_GT(covered, 20);
  const size_t count = atlas.glyphCount();
  const uint64_t baked = atlas.texture()->version();
  const FontAtlas::Glyph again = atlas.GetGlyph('A', 32);
  EXPECT_EQ(again.u0, a.u0);
  EXPECT_EQ(atlas.glyphCount(), count);
  EXPECT_EQ(atlas.texture()->version(), baked);

  // A space has nothing to draw but must still move the pen on.
  EXPECT_FALSE(atlas.GetGlyph(' ', 32).visible);
  EXPECT_GT(atlas.GetGlyph(' ', 32).advance, 0.0f);
  // Bold is its own face, wider than regular.
  EXPECT_GT(atlas.GetGlyph('W', 32, FontAtlas::Face::Bold).advance, atlas.GetGlyph('W', 32).advance);
}

TEST(FontAtlasTest, AFullAtlasStartsAgainAndSaysSo) {
  FontAtlas atlas;
  const int generation = atlas.generation();
  // Large glyphs of many letters overflow the texture.
  for (uint32_t cp = 0x410; cp < 0x410 + 160; ++cp) atlas.GetGlyph(cp, 128);
  EXPECT_GT(atlas.generation(), generation);
  // The count covers what was baked since the last restart, so it stays below the 160 glyphs asked
  // for.
  EXPECT_LT(atlas.glyphCount(), 160u);
  const FontAtlas::Glyph g = atlas.GetGlyph(0x410 + 159, 128);
  EXPECT_TRUE(g.visible);
}

TEST(FontAtlasTest, AMissingFontLogsOnceAndDrawsNothing) {
  LogCapture log;
  FontAtlas atlas("/nonexistent/font.ttf", "");
  EXPECT_FALSE(atlas.available());
  EXPECT_EQ(log.count("FontAtlas: cannot read font"), 1);
  // Glyphs can still be asked for without a font; the result is invisible and takes no width.
  EXPECT_FALSE(atlas.GetGlyph('A', 32).visible);
  EXPECT_EQ(atlas.GetGlyph('A', 32).advance, 0.0f);
}

}  // namespace
