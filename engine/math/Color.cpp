/*
 * Converts colours between float RGB, hue-saturation-value, 8-bit channels and hex text. Both HSV
 * functions divide hue into the same six sectors starting at red, so a change to one must be
 * matched in the other. Hex text becomes bytes first, then floats.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {
namespace {

uint8_t ToByte(float channel) {
  // Clamp01 lets NaN through, since both its comparisons are false, and casting NaN to an integer
  // is undefined.
  if (std::isnan(channel)) return 0;
  return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void Color::RGBToHSV(const Color& rgb, float& H, float& S, float& V) {
  const float max = Mathf::Max({rgb.r, rgb.g, rgb.b});
  const float min = Mathf::Min({rgb.r, rgb.g, rgb.b});
  const float range = max - min;
  V = max;
  if (max <= 0.0f || range <= 0.0f) {
    H = 0.0f;
    S = 0.0f;
    return;
  }
  S = range / max;
  // Hue in sixths of the circle, measured from the dominant channel's sector.
  float sixths;
  if (max == rgb.r) {
    sixths = (rgb.g - rgb.b) / range;
  } else if (max == rgb.g) {
    sixths = 2.0f + (rgb.b - rgb.r) / range;
  } else {
    sixths = 4.0f + (rgb.r - rgb.g) / range;
  }
  H = sixths / 6.0f;
  // Only the red branch goes negative: (1, 0, 0.5) gives -0.5 sixths, about -0.083, which wraps to
  // 0.917.
  if (H < 0.0f) H += 1.0f;
}

Color Color::HSVToRGB(float H, float S, float V) {
  if (S <= 0.0f) return {V, V, V, 1.0f};
  // Hue wrapped into [0, 6) sixths; a tiny negative hue can round up to 6.
  float h = (H - std::floor(H)) * 6.0f;
  // The negated test also catches NaN, which an infinite hue produces, before the integer cast.
  if (!(h >= 0.0f && h < 6.0f)) h = 0.0f;
  const float sector = std::floor(h);
  const float f = h - sector;
  const float p = V * (1.0f - S);
  const float q = V * (1.0f - S * f);
  const float t = V * (1.0f - S * (1.0f - f));
  // H 0.25 with S and V 1 gives h 1.5, sector 1 and f 0.5, so (0.5, 1, 0).
  switch (static_cast<int>(sector)) {
    case 0: return {V, t, p, 1.0f};
    case 1: return {q, V, p, 1.0f};
    case 2: return {p, V, t, 1.0f};
    case 3: return {p, q, V, 1.0f};
    case 4: return {t, p, V, 1.0f};
    default: return {V, p, q, 1.0f};
  }
}

Color32 ToColor32(const Color& c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

std::optional<Color> HtmlToColor(std::string_view html) {
  // Both lengths leave whole digit pairs after the '#', keeping html[i + 1] in range.
  if (html.size() != 7 && html.size() != 9) return std::nullopt;
  if (html[0] != '#') return std::nullopt;
  uint8_t channels[4] = {0, 0, 0, 255};
  for (size_t i = 1, ch = 0; i < html.size(); i += 2, ++ch) {
    const int hi = HexDigit(html[i]);
    const int lo = HexDigit(html[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[ch] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return ToColor(Color32{channels[0], channels[1], channels[2], channels[3]});
}

}  // namespace engine
