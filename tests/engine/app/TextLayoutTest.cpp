/*
 * Lays out short strings with the shared font atlas and checks the quads, line count, font size
 * and overall size that come back. Each test builds its input through the fixture, changes the
 * fields it is about and runs the layout; where positions matter, boundsOf reduces the quads to
 * one box. The y axis points up, so upper anchors are measured against the rect's yMax. Limits are
 * mostly ranges, because exact glyph edges depend on the font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/app/TextLayout.h"
#include "engine/render/gl/FontAtlas.h"

using namespace engine;

namespace {

// Starts inside out, so the first quad sets all four edges. With no quads it stays that way, and a
// check that x1 is below some limit passes.
struct Box {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};

Box boundsOf(const TextLayoutResult& r) {
  Box b;
  for (const TextQuad& q : r.quads) {
    b.x0 = std::min(b.x0, q.min.x);
    b.y0 = std::min(b.y0, q.min.y);
    b.x1 = std::max(b.x1, q.max.x);
    b.y1 = std::max(b.y1, q.max.y);
  }
  return b;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  // Fields not set here keep their defaults. The tag tests need that: they use markup without
  // turning richText on.
  TextLayoutInput input(std::string_view text, const Rect& rect = {0, 0, 400, 100}, int size = 20) {
    TextLayoutInput in;
    in.text = text;
    in.fontSize = size;
    in.rect = rect;
    return in;
  }
  TextLayoutResult layout(const TextLayoutInput& in) {
    TextLayoutResult r;
    TextLayout::Layout(atlas, in, r);
    return r;
  }
  FontAtlas& atlas = FontAtlas::Shared();
};

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheRect) {
  struct Case {
    TextAnchor anchor;
    int column;  // 0 left, 1 centre, 2 right
    int row;     // 0 upper, 1 middle, 2 lower
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0},   {TextAnchor::UpperCenter, 1, 0}, {TextAnchor::UpperRight, 2, 0},
      {TextAnchor::MiddleLeft, 0, 1},  {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
      {TextAnchor::LowerLeft, 0, 2},   {TextAnchor::LowerCenter, 1, 2}, {TextAnchor::LowerRight, 2, 2},
  };
  const Rect rect{100, 50, 400, 200};
  for (const Case& c : cases) {
    TextLayoutInput in = input("Hello", rect, 40);
    in.alignment = c.anchor;
    const TextLayoutResult r = layout(in);
    // One quad for each letter of "Hello". The test stops here on a mismatch, because the box of
    // missing quads would mean nothing.
    ASSERT_EQ(r.quads.size(), 5u);
    const Box b = boundsOf(r);
    const float cx = (b.x0 + b.x1) * 0.5f, cy = (b.y0 + b.y1) * 0.5f;
    const std::string what = "anchor " + std::to_string(static_cast<int>(c.anchor));
    // The rect spans x 100 to 500 and y 50 to 250, so MiddleCenter must put the middle of the box
    // within 3 units of x 300 and within 8 of y 150.
    if (c.column == 0) {
      EXPECT_NEAR(b.x0, rect.xMin(), 6.0f) << what;
    } else if (c.column == 1) {
      EXPECT_NEAR(cx, rect.center().x, 3.0f) << what;
    } else {
      EXPECT_NEAR(b.x1, rect.xMax(), 6.0f) << what;
    }
    // Capitals reach close to the line's top; the baseline sits a descent
    // above the bottom.
    if (c.row == 0) {
      EXPECT_NEAR(b.y1, rect.yMax(), 12.0f) << what;
    } else if (c.row == 1) {
      EXPECT_NEAR(cy, rect.center().y, 8.0f) << what;
    } else {
      EXPECT_NEAR(b.y0, rect.yMin(), 12.0f) << what;
    }
    // Whatever the anchor, the text may leave the rect sideways by at most one unit. The wider 6
    // units above allow for the blank margin beside a glyph.
    EXPECT_GE(b.x0, rect.xMin() - 1.0f) << what;
    EXPECT_LE(b.x1, rect.xMax() + 1.0f) << what;
  }
}

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndWrapAtSpaces) {
  const std::string sentence = "the quick brown fox jumps over the lazy dog";
  struct Case {
    std::string text;
    HorizontalWrapMode wrap;
    float width;
    int minLines;
    int maxLines;
  };
  // The long word has no spaces and 25 letters, so at width 60 it can only meet the limit by
  // breaking between letters.
  const Case cases[] = {
      {"one\ntwo\nthree", HorizontalWrapMode::Wrap, 400, 3, 3},
      {sentence, HorizontalWrapMode::Wrap, 400, 1, 1},
      {sentence, HorizontalWrapMode::Wrap, 120, 3, 6},
      {sentence, HorizontalWrapMode::Overflow, 120, 1, 1},
      {"unbreakablewordthatislong", HorizontalWrapMode::Wrap, 60, 4, 8},
  };
  for (const Case& c : cases) {
    TextLayoutInput in = input(c.text, {0, 0, c.width, 1000});
    in.horizontalOverflow = c.wrap;
    const TextLayoutResult r = layout(in);
    EXPECT_GE(r.lineCount, c.minLines) << c.text << " in " << c.width;
    EXPECT_LE(r.lineCount, c.maxLines) << c.text << " in " << c.width;
    // Overflow lines may run past the rect, so the right edge is checked only when wrapping.
    if (c.wrap == HorizontalWrapMode::Wrap) {
      EXPECT_LE(boundsOf(r).x1, c.width + 1.0f) << c.text;
    }
  }
  // Wrapping keeps every visible character.
  TextLayoutInput narrow = input(sentence, {0, 0, 120, 1000});
  // Spaces make no quads: the sentence has 43 characters, 8 of them spaces, which leaves 35 quads
  // however the lines break.
  size_t letters = std::count_if(sentence.begin(), sentence.end(), [](char ch) { return ch != ' '; });
  EXPECT_EQ(layout(narrow).quads.size(), letters);
}

TEST_F(TextLayoutTest, TruncationDropsLinesBelowTheRectButKeepsTheFirst) {
  struct Case {
    float height;
    VerticalWrapMode mode;
    int lines;
  };
  // Height 45 holds two lines (40 units) but not a third (60). Height 5 holds none, yet the first
  // line stays.
  const Case cases[] = {
      {1000, VerticalWrapMode::Truncate, 5},
      {45, VerticalWrapMode::Truncate, 2},  // lines of 20 units
      {5, VerticalWrapMode::Truncate, 1},
      {5, VerticalWrapMode::Overflow, 5},
  };
  for (const Case& c : cases) {
    TextLayoutInput in = input("a\nb\nc\nd\ne", {0, 0, 400, c.height});
    in.verticalOverflow = c.mode;
    EXPECT_EQ(layout(in).lineCount, c.lines) << c.height;
  }
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
  struct Case {
    Rect rect;
    int expectedMin;
    int expectedMax;
  };
  // The middle case must land strictly between the limits 10 and 60, so neither limit can be
  // returned by default. The last rect cannot hold even size 10, and the minimum is used although
  // it does not fit.
  const Case cases[] = {
      {{0, 0, 1000, 200}, 60, 60},   // roomy: the largest allowed
      {{0, 0, 200, 40}, 12, 39},     // squeezed: somewhere between
      {{0, 0, 10, 5}, 10, 10},       // hopeless: the smallest allowed
  };
  for (const Case& c : cases) {
    TextLayoutInput in = input("Best fit text", c.rect, 14);
    in.bestFit = true;
    in.minSize = 10;
    in.maxSize = 60;
    const TextLayoutResult r = layout(in);
    EXPECT_GE(r.fontSize, c.expectedMin) << c.rect.width;
    EXPECT_LE(r.fontSize, c.expectedMax) << c.rect.width;
    // Cases with a single expected size sit at a limit: 60 is capped and 10 overflows, so the
    // two-sided check makes sense only in between.
    if (c.expectedMin != c.expectedMax) {
      // It fits, and one size larger would not.
      EXPECT_LE(r.size.y, c.rect.height + 0.01f);
      EXPECT_LE(r.size.x, c.rect.width + 0.01f);
      // Best fit has to be off, or the layout would choose the size again. With truncation, lines
      // that do not fit could be dropped and the larger size would seem to fit.
      in.bestFit = false;
      in.fontSize = r.fontSize + 1;
      in.verticalOverflow = VerticalWrapMode::Overflow;  // show what does not fit
      const TextLayoutResult bigger = layout(in);
      EXPECT_TRUE(bigger.size.y > c.rect.height + 0.01f || bigger.size.x > c.rect.width + 0.01f);
    }
  }
}

TEST_F(TextLayoutTest, RichTextTagsStyleTheTextAndUnknownOnesShow) {
  TextLayoutInput in = input("<color=#ff0000>R</color>G<size=40>B</size>");
  // Half alpha differs from the opaque red of the tag, which shows whether the label's alpha
  // survives.
  in.color = {1.0f, 1.0f, 1.0f, 0.5f};
  TextLayoutResult r = layout(in);
  ASSERT_EQ(r.quads.size(), 3u);
  EXPECT_EQ(r.quads[0].color.r, 1.0f);
  EXPECT_EQ(r.quads[0].color.g, 0.0f);
  EXPECT_EQ(r.quads[0].color.a, 0.5f);  // the label's colour still applies
  EXPECT_EQ(r.quads[1].color.g, 1.0f);
  // B is set at twice the size of G. The factor 1.6 instead of 2 leaves room for their different
  // shapes.
  EXPECT_GT(r.quads[2].max.y - r.quads[2].min.y, 1.6f * (r.quads[1].max.y - r.quads[1].min.y));

  struct Case {
    std::string text;
    bool rich;
    size_t quads;
  };
  // Each visible character gives one quad, so the count tells whether a tag was consumed or shown.
  // "<b>bold</b>" gives 4 quads as markup and 11 as plain text; a bad colour value leaves all 16
  // characters of its tag visible, plus the x.
  const Case cases[] = {
      {"<b>bold</b>", true, 4},
      {"<i>x</i>", true, 1},
      {"<b>bold</b>", false, 11},
      {"<unknown>", true, 9},
      {"a</b>", true, 5},         // a closing tag without its opening shows
      {"<color=nocolour>x", true, 17},
      {"caf\xc3\xa9", true, 4},   // UTF-8
      {"x\xff", true, 2},         // a broken byte shows as the replacement glyph
  };
  for (const Case& c : cases) {
    TextLayoutInput ci = input(c.text, {0, 0, 1000, 100});
    ci.richText = c.rich;
    EXPECT_EQ(layout(ci).quads.size(), c.quads) << c.text;
  }
  // The quad count cannot show that the italic style was applied; the slant can.
  TextLayoutInput italic = input("<i>x</i>");
  EXPECT_GT(layout(italic).quads[0].slant, 0.0f);
}

TEST_F(TextLayoutTest, GlyphsKeepTheirSizeWhateverTheScreenScale) {
  TextLayoutInput in = input("Scale", {0, 0, 400, 100}, 20);
  const Box one = boundsOf(layout(in));
  in.pixelsPerUnit = 3.0f;  // baked at 60 px, drawn at 20 units
  const Box three = boundsOf(layout(in));
  // Widths and heights are compared, not positions, with 2 units of slack for glyphs baked at
  // another resolution.
  EXPECT_NEAR(one.x1 - one.x0, three.x1 - three.x0, 2.0f);
  EXPECT_NEAR(one.y1 - one.y0, three.y1 - three.y0, 2.0f);
}

}  // namespace
