/*
 * Checks float colors and their conversions to and from HSV, hex text and 8-bit channels.
 * Arithmetic and HSV keep values above 1, while the 8-bit conversion clamps and rounds. Hex text
 * parses to an optional that is empty for anything but a # followed by six or eight hex digits.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

void ExpectNear(const Color& actual, const Color& expected, float tol = 1e-5f) {
  EXPECT_NEAR(actual.r, expected.r, tol);
  EXPECT_NEAR(actual.g, expected.g, tol);
  EXPECT_NEAR(actual.b, expected.b, tol);
  EXPECT_NEAR(actual.a, expected.a, tol);
}

TEST(Color, HSVKnownValuesAndRoundTrip) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // Hue is a fraction of a full turn. For (0.2, 0.4, 0.3) green is largest and the spread is 0.2,
  // so hue is (2 + 0.1 / 0.2) / 6 = 5/12 and saturation is 0.2 / 0.4. Grays have no hue and report
  // 0.
  const Case cases[] = {
      {Color::red(), 0.0f, 1.0f, 1.0f},
      {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
      {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
      {Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
      {Color{1.0f, 0.0f, 0.5f}, 11.0f / 12.0f, 1.0f, 1.0f},  // hue just below 1, not negative
      {Color::gray(), 0.0f, 0.0f, 0.5f},
      {Color::black(), 0.0f, 0.0f, 0.0f},
      {Color{0.2f, 0.4f, 0.3f}, 5.0f / 12.0f, 0.5f, 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rgb.r << ", " << c.rgb.g << ", " << c.rgb.b);
    // Starting at -1, which no row expects, exposes an output that was not written.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
    ExpectNear(Color::HSVToRGB(h, s, v), Color{c.rgb.r, c.rgb.g, c.rgb.b, 1.0f});
  }
  // Hue wraps; values above 1 are kept for HDR.
  ExpectNear(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red());
  // Adding 1 to this tiny negative hue rounds to exactly 1.0f, so wrapping has to cope with
  // landing on the upper end.
  ExpectNear(Color::HSVToRGB(-1e-9f, 1.0f, 1.0f), Color::red());
  ExpectNear(Color::HSVToRGB(1.0f / 3.0f, 1.0f, 2.0f), Color{0, 2, 0});
}

TEST(Color, HtmlToColorParsesHexAndRejectsEverythingElse) {
  struct Good {
    const char* text;
    Color32 expected;
  };
  // Six digits imply full alpha; eight digits carry alpha in the last pair.
  const Good good[] = {
      {"#FF0000", {255, 0, 0, 255}},
      {"#00ff80", {0, 255, 128, 255}},
      {"#12345678", {0x12, 0x34, 0x56, 0x78}},
      {"#aBcDeF00", {0xab, 0xcd, 0xef, 0}},
  };
  for (const Good& g : good) {
    SCOPED_TRACE(g.text);
    const std::optional<Color> c = HtmlToColor(g.text);
    ASSERT_TRUE(c.has_value());
    ExpectNear(*c, ToColor(g.expected));
  }
  const char* bad[] = {"", "#", "FF0000", "#FF000", "#FF00000", "#GG0000", "#FF 000",
                       "#FF0000FF0", "red", "##FF0000", "#-F0000", "#ff00zz",
                       "FF00000", "0FF0000FF"};
  for (const char* b : bad) {
    EXPECT_FALSE(HtmlToColor(b).has_value()) << '"' << b << '"';
  }
  // The explicit length keeps the text after the NUL, giving seven characters, the length of a
  // valid color. The literal is split because an octal escape would otherwise take in the zeros
  // that follow.
  const std::string withNul("#FF\0" "000", 7);
  EXPECT_FALSE(HtmlToColor(withNul).has_value());
}

TEST(Color, Color32ConversionsRoundClampAndReturn) {
  struct Case {
    Color in;
    Color32 out;
  };
  // 0.5 becomes 127.5 and rounds up to 128, and 0.2 becomes 51. Out-of-range channels are clamped,
  // and NaN turns into 0.
  const Case cases[] = {
      {Color::white(), {255, 255, 255, 255}},
      {Color::clear(), {0, 0, 0, 0}},
      {Color{0.5f, 2.0f, -1.0f, 0.2f}, {128, 255, 0, 51}},
      {Color{std::nanf(""), 0.0f, 0.0f, 1.0f}, {0, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    const Color32 out = ToColor32(c.in);
    EXPECT_EQ(out.r, c.out.r);
    EXPECT_EQ(out.g, c.out.g);
    EXPECT_EQ(out.b, c.out.b);
    EXPECT_EQ(out.a, c.out.a);
  }
  // Every byte value must survive the trip to float and back. The counter is an int because a
  // uint8_t would wrap before reaching 256.
  for (int v = 0; v < 256; ++v) {
    const uint8_t byte = static_cast<uint8_t>(v);
    const Color32 back = ToColor32(ToColor(Color32{byte, byte, byte, byte}));
    ASSERT_EQ(back.r, byte);
    ASSERT_EQ(back.a, byte);
  }
}

TEST(Color, LerpArithmeticAndGrayscale) {
  ExpectNear(Color::Lerp(Color::black(), Color::white(), 0.25f), Color{0.25f, 0.25f, 0.25f});
  // The blend factor is clamped to 0..1, so 3 gives the end color and -1 the start color.
  ExpectNear(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
  ExpectNear(Color::Lerp(Color::white(), Color::clear(), -1.0f), Color::white());
  ExpectNear(Color::red() * Color::gray(), Color{0.5f, 0, 0, 1});
  // Arithmetic includes alpha and does not clamp, so two opaque colors add up to alpha 2.
  ExpectNear(Color::red() + Color::blue(), Color{1, 0, 1, 2});
  ExpectNear(Color::white() - Color::red(), Color{0, 1, 1, 0});
  ExpectNear(0.5f * Color::white(), Color::white() * 0.5f);
  EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-6f);
  EXPECT_NEAR(Color::green().grayscale(), 0.587f, 1e-6f);
  EXPECT_EQ(Color(1, 0, 0).a, 1.0f);
  ExpectNear(Color::grey(), Color::gray());
}

}  // namespace
}  // namespace engine
