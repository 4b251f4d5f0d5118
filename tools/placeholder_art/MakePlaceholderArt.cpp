// Writes the game's placeholder pictures into the assets folder: a coloured
// plate with a name or code on it for every bike and rider icon, every
// achievement picture and every country flag (plus "Flags/default"), the
// window icon "Icons/redline", and the rating prompt's lit and unlit stars
// "Rate/StarLit" and "Rate/StarUnlit" on a clear ground.
//
//   redline_placeholder_art <assets folder> [font.ttf]
//
// Every pack of the store gets an icon too ("Icons/Store/PackCoins2").
//
// Run it again after adding a bike, a rider, an achievement, a country or a
// pack.
// The plate colour follows the text, so the output is the same every run.
// Each day of the daily gift gets a pile of coins ("DailyGift/Day1".."Day5"),
// growing from day to day. Every quest gets an icon ("Quests/drive_100_km"),
// and the quest screen's buttons their two looks ("Quests/ButtonAccept",
// "Quests/ButtonClaim").
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include "content/quests/QuestTable.h"
#include "game/core/AchievementIds.h"
#include "game/core/eBike.h"
#include "game/core/eDriver.h"
#include "game/store/eStoreId.h"

namespace {

// ISO 3166-1 two-letter codes, lower case as the game stores them.
constexpr std::string_view kCountryCodes[] = {
    "ad", "ae", "af", "ag", "ai", "al", "am", "ao", "aq", "ar", "as", "at", "au", "aw", "ax", "az", "ba", "bb", "bd",
    "be", "bf", "bg", "bh", "bi", "bj", "bl", "bm", "bn", "bo", "bq", "br", "bs", "bt", "bv", "bw", "by", "bz", "ca",
    "cc", "cd", "cf", "cg", "ch", "ci", "ck", "cl", "cm", "cn", "co", "cr", "cu", "cv", "cw", "cx", "cy", "cz", "de",
    "dj", "dk", "dm", "do", "dz", "ec", "ee", "eg", "eh", "er", "es", "et", "fi", "fj", "fk", "fm", "fo", "fr", "ga",
    "gb", "gd", "ge", "gf", "gg", "gh", "gi", "gl", "gm", "gn", "gp", "gq", "gr", "gs", "gt", "gu", "gw", "gy", "hk",
    "hm", "hn", "hr", "ht", "hu", "id", "ie", "il", "im", "in", "io", "iq", "ir", "is", "it", "je", "jm", "jo", "jp",
    "ke", "kg", "kh", "ki", "km", "kn", "kp", "kr", "kw", "ky", "kz", "la", "lb", "lc", "li", "lk", "lr", "ls", "lt",
    "lu", "lv", "ly", "ma", "mc", "md", "me", "mf", "mg", "mh", "mk", "ml", "mm", "mn", "mo", "mp", "mq", "mr", "ms",
    "mt", "mu", "mv", "mw", "mx", "my", "mz", "na", "nc", "ne", "nf", "ng", "ni", "nl", "no", "np", "nr", "nu", "nz",
    "om", "pa", "pe", "pf", "pg", "ph", "pk", "pl", "pm", "pn", "pr", "ps", "pt", "pw", "py", "qa", "re", "ro", "rs",
    "ru", "rw", "sa", "sb", "sc", "sd", "se", "sg", "sh", "si", "sj", "sk", "sl", "sm", "sn", "so", "sr", "ss", "st",
    "sv", "sx", "sy", "sz", "tc", "td", "tf", "tg", "th", "tj", "tk", "tl", "tm", "tn", "to", "tr", "tt", "tv", "tw",
    "tz", "ua", "ug", "um", "us", "uy", "uz", "va", "vc", "ve", "vg", "vi", "vn", "vu", "wf", "ws", "ye", "yt", "za",
    "zm", "zw",
};

// Colour without opacity; how strongly it covers a pixel is passed separately as an alpha.
struct Rgb {
  uint8_t r, g, b;
};

// A stable colour for a text: its hash picks the hue.
Rgb PlateColour(std::string_view text, float saturation, float value) {
  // FNV-1a over the bytes. The unsigned product wraps by definition, and the cast to uint8_t keeps
  // a byte above 127 from being sign-extended, so the hash does not depend on whether char is
  // signed.
  uint32_t h = 2166136261u;
  for (char c : text) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  // Hue in sixths of the colour wheel, 0 to just below 6; the whole part picks the case below.
  // Remainder 90 gives 1.5: with saturation 0.65 and value 0.80, c is 0.52 and x is 0.26, so case
  // 1 and the lift by m = 0.28 give (138, 204, 71).
  float hue = static_cast<float>(h % 360u) / 60.0f;
  float c = value * saturation;
  float x = c * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
  }
  // Lifts the three channels equally so that the strongest ends at `value`. With saturation and
  // value within 0 to 1 the results stay within 0 to 255.
  float m = value - c;
  auto to8 = [&](float v) { return static_cast<uint8_t>(std::lround((v + m) * 255.0f)); };
  return {to8(r), to8(g), to8(b)};
}

// An opaque RGBA picture. The constructor paints each pixel, and Font::Draw later blends text over
// it through Set.
class Plate {
 public:
  Plate(int w, int h, Rgb fill) : w_(w), h_(h), pixels_(static_cast<size_t>(w * h * 4)) {
    // The rim is the fill at three fifths of its brightness: 200 becomes 120. The product is
    // computed as int, so it does not overflow the 8-bit channel.
    Rgb edge{static_cast<uint8_t>(fill.r * 3 / 5), static_cast<uint8_t>(fill.g * 3 / 5),
             static_cast<uint8_t>(fill.b * 3 / 5)};
    // A fortieth of the width, but at least 2 pixels: 3 on a 128 wide plate, 2 on a 64 wide one,
    // where the division gives just 1.
    int border = std::max(2, w / 40);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        bool rim = x < border || y < border || x >= w - border || y >= h - border;
        Set(x, y, rim ? edge : fill, 1.0f);
      }
  }

  int width() const { return w_; }
  int height() const { return h_; }

  // Blends `colour` over the pixel with coverage `alpha` (0..1).
  void Set(int x, int y, Rgb colour, float alpha) {
    // Drops pixels outside the plate, so glyphs and their shadows may hang over an edge without
    // the caller clipping them.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    uint8_t* p = &pixels_[static_cast<size_t>((y * w_ + x) * 4)];
    // Moves the channel from its old value towards the new one by `alpha`: 100 towards 200 at 0.5
    // gives 150. The operands are promoted to int, so a darker colour gives a negative step rather
    // than a wrapped one.
    p[0] = static_cast<uint8_t>(std::lround(p[0] + (colour.r - p[0]) * alpha));
    p[1] = static_cast<uint8_t>(std::lround(p[1] + (colour.g - p[1]) * alpha));
    p[2] = static_cast<uint8_t>(std::lround(p[2] + (colour.b - p[2]) * alpha));
    p[3] = 255;
  }

  // The PNG writer does not make folders, so the parent is created first. That step throws on
  // failure; false means that the PNG itself could not be written.
  bool Save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    return stbi_write_png(file.string().c_str(), w_, h_, 4, pixels_.data(), w_ * 4) != 0;
  }

 private:
  int w_, h_;
  std::vector<uint8_t> pixels_;  // top row first, as PNG stores it
};

// Measures and draws text with one loaded typeface. `info_` keeps a pointer into `bytes_`, so the
// bytes must stay in place while the font is used; hand a Font on by reference, because a copy
// would still point into the bytes of the first one.
class Font {
 public:
  bool Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
    // Index 0 is the font itself in a plain TTF and the first face in a collection.
    return stbtt_InitFont(&info_, data, stbtt_GetFontOffsetForIndex(data, 0)) != 0;
  }

  // Adds up advances and kerning in the font's own units and scales once at the end. Draw steps
  // its pen by the same amounts, and the two must stay alike or centred text drifts to one side.
  float Width(std::string_view text, float pixels) const {
    float scale = stbtt_ScaleForPixelHeight(&info_, pixels);
    int total = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      int advance = 0, bearing = 0;
      // One byte is taken as one codepoint, so labels are expected to be plain ASCII.
      stbtt_GetCodepointHMetrics(&info_, text[i], &advance, &bearing);
      total += advance;
      if (i + 1 < text.size()) total += stbtt_GetCodepointKernAdvance(&info_, text[i], text[i + 1]);
    }
    return static_cast<float>(total) * scale;
  }

  // Draws one line centred on (cx, baseline) with a dark shadow under it.
  void Draw(Plate& plate, std::string_view text, float pixels, float cx, float baseline) const {
    float scale = stbtt_ScaleForPixelHeight(&info_, pixels);
    // The pen starts half the text's width left of the centre.
    float x = cx - Width(text, pixels) / 2.0f;
    for (size_t i = 0; i < text.size(); ++i) {
      int w = 0, h = 0, xoff = 0, yoff = 0;
      // The offsets run from the pen position on the baseline to the bitmap's top left corner, so
      // `yoff` is usually negative. A space has an empty bitmap: nothing is painted and just the
      // pen moves on.
      unsigned char* glyph = stbtt_GetCodepointBitmap(&info_, scale, scale, text[i], &w, &h, &xoff, &yoff);
      // The pen is rounded for placing the glyph while `x` keeps its fraction, so rounding errors
      // do not add up along the line.
      int gx = static_cast<int>(std::lround(x)) + xoff;
      int gy = static_cast<int>(std::lround(baseline)) + yoff;
      // The dark pass, one pixel right and down, comes first so that the white pass covers it and
      // leaves a thin shadow showing.
      for (int pass = 0; pass < 2; ++pass) {
        int shift = pass == 0 ? 1 : 0;
        Rgb ink = pass == 0 ? Rgb{20, 20, 20} : Rgb{255, 255, 255};
        for (int y = 0; y < h; ++y)
          for (int xx = 0; xx < w; ++xx)
            if (unsigned char a = glyph[y * w + xx])
              plate.Set(gx + xx + shift, gy + y + shift, ink, static_cast<float>(a) / 255.0f);
      }
      // The library allocated the bitmap for this glyph, so it is released before the next one.
      stbtt_FreeBitmap(glyph, nullptr);
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&info_, text[i], &advance, &bearing);
      x += static_cast<float>(advance) * scale;
      if (i + 1 < text.size()) x += static_cast<float>(stbtt_GetCodepointKernAdvance(&info_, text[i], text[i + 1])) * scale;
    }
  }

 private:
  std::vector<char> bytes_;
  stbtt_fontinfo info_{};
};

// "DucatiPanigale1199" -> {"Ducati", "Panigale1199"}: words start at a
// capital letter, or at a digit that follows a letter.
std::vector<std::string> Words(std::string_view name) {
  std::vector<std::string> words;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    // The first test also guards `name[i - 1]`, since `words` is empty at index 0. Capitals in a
    // row stay together. A digit starts a word just when the current one has more than three
    // characters: "PackCoins2" gives "Pack", "Coins", "2", while "Day5" would stay whole.
    bool starts = words.empty() || (c >= 'A' && c <= 'Z' && !(name[i - 1] >= 'A' && name[i - 1] <= 'Z')) ||
                  (c >= '0' && c <= '9' && !(name[i - 1] >= '0' && name[i - 1] <= '9') && words.back().size() > 3);
    // A separator opens an empty word for the next character to fill: "drive_100_km" gives
    // "drive", "100", "km".
    if (c == '_' || c == ' ') {
      words.emplace_back();
      continue;
    }
    // A capital after a separator finds an empty word waiting and uses it instead of opening
    // another.
    if (starts && !(words.empty() || words.back().empty())) words.emplace_back();
    if (words.empty()) words.emplace_back();
    words.back() += c;
  }
  // Leading, trailing or doubled separators leave empty words behind.
  std::erase_if(words, [](const std::string& w) { return w.empty(); });
  return words;
}

// The text on as few lines (at most three) as fits the plate, as large as
// fits, centred.
void Label(Plate& plate, const Font& font, const std::vector<std::string>& words, float maxPixels) {
  // The remaining 14 percent keeps the text off the rim; on a 128 wide plate a row may take 110
  // pixels.
  const float room = static_cast<float>(plate.width()) * 0.86f;
  std::vector<std::string> best;
  float bestPixels = 0.0f;
  // Tries one, two and three rows, never more than there are words. An empty word list skips the
  // loop, leaves `best` empty and draws nothing.
  for (size_t lines = 1; lines <= std::min<size_t>(3, words.size()); ++lines) {
    // Greedy split into `lines` rows of about equal length.
    size_t total = 0;
    for (const auto& w : words) total += w.size();
    std::vector<std::string> rows(1);
    // Letters per row, rounded up, spaces not counted.
    size_t target = (total + lines - 1) / lines;
    for (const auto& w : words) {
      // A word moves to a new row when the row plus half the word passes the target; the last row
      // takes whatever is left. "Pack", "Coins", "2" in two rows has target 5: "Coins" makes 4 + 2
      // = 6 and moves down, "2" makes 5 + 0 and stays, giving "Pack" over "Coins 2".
      if (!rows.back().empty() && rows.back().size() + w.size() / 2 > target && rows.size() < lines) rows.emplace_back();
      rows.back() += (rows.back().empty() ? "" : " ") + w;
    }
    // Each split starts again from the largest size and shrinks a pixel at a time. It stops at 6
    // even if the text is still too wide, and Plate::Set then cuts off what hangs over.
    float pixels = maxPixels;
    auto fits = [&] {
      // A row takes 1.1 times the text size. On a 64 high plate the limit is 55.04, so a single
      // row asked for at 52 needs 57.2 and comes down to 50 at most.
      if (pixels * 1.1f * static_cast<float>(rows.size()) > static_cast<float>(plate.height()) * 0.86f) return false;
      for (const auto& r : rows)
        if (font.Width(r, pixels) > room) return false;
      return true;
    };
    while (pixels > 6.0f && !fits()) pixels -= 1.0f;
    // Strictly larger, so on a tie the split with fewer rows stays.
    if (pixels > bestPixels) {
      bestPixels = pixels;
      best = rows;
    }
  }
  // Centres the block of rows; the baseline lies 0.8 of the text size below the top of its row.
  // One row at 50 pixels on a 64 high plate has its top at 4.5 and its baseline at 44.5.
  float lineHeight = bestPixels * 1.1f;
  float top = (static_cast<float>(plate.height()) - lineHeight * static_cast<float>(best.size())) / 2.0f;
  for (size_t i = 0; i < best.size(); ++i)
    font.Draw(plate, best[i], bestPixels, static_cast<float>(plate.width()) / 2.0f,
              top + lineHeight * static_cast<float>(i) + bestPixels * 0.8f);
}

// A five-pointed star, point up, on a clear ground: `fill` inside a rim of
// `rim`, edges smoothed by 4x4 samples a pixel.
bool StarPicture(int size, Rgb fill, Rgb rim, const std::filesystem::path& file) {
  constexpr double kPi = 3.14159265358979323846;
  // Tells whether a point lies in the star shrunk by `scale` about its own centre. The star
  // reaches further up than down, so it is moved down by 3 percent of the size: at 128 it spans
  // about 6 to 118.
  auto inside = [&](double x, double y, double scale) {
    // Even-odd test against the ten corners (outer and inner radius).
    const double c = size / 2.0, outer = size * 0.48 * scale, inner = outer * 0.42;
    bool in = false;
    // `j` trails `i` by one corner and starts at 9, which closes the outline from the last corner
    // to the first.
    for (int i = 0, j = 9; i < 10; j = i++) {
      double ri = i % 2 == 0 ? outer : inner, rj = j % 2 == 0 ? outer : inner;
      // Corners are 36 degrees apart, starting straight up because y grows downwards; even ones
      // are the points, odd ones the notches.
      double ai = -kPi / 2 + i * kPi / 5, aj = -kPi / 2 + j * kPi / 5;
      double xi = c + ri * std::cos(ai), yi = c + ri * std::sin(ai) + size * 0.03;
      double xj = c + rj * std::cos(aj), yj = c + rj * std::sin(aj) + size * 0.03;
      // The first comparison skips edges that do not cross the point's height, level ones
      // included, so the division never has a zero divisor. It also counts a corner shared by two
      // edges once.
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
  std::vector<uint8_t> pixels(static_cast<size_t>(size * size * 4), 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Counts samples in the full star and in the one at 0.82; the band between the two becomes
      // the rim.
      int outerHits = 0, innerHits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          double px = x + (sx + 0.5) / 4.0, py = y + (sy + 0.5) / 4.0;
          if (inside(px, py, 1.0)) ++outerHits;
          if (inside(px, py, 0.82)) ++innerHits;
        }
      // Leaves the pixel clear and keeps the next line from dividing zero by zero.
      if (outerHits == 0) continue;
      // The colour mixes fill and rim among the covered samples alone, and coverage goes into
      // alpha, so soft edges do not darken. With 12 outer and 3 inner hits the colour is a quarter
      // fill and alpha is 191.
      float share = static_cast<float>(innerHits) / static_cast<float>(outerHits);
      uint8_t* p = &pixels[static_cast<size_t>((y * size + x) * 4)];
      p[0] = static_cast<uint8_t>(std::lround(rim.r + (fill.r - rim.r) * share));
      p[1] = static_cast<uint8_t>(std::lround(rim.g + (fill.g - rim.g) * share));
      p[2] = static_cast<uint8_t>(std::lround(rim.b + (fill.b - rim.b) * share));
      p[3] = static_cast<uint8_t>(std::lround(255.0 * outerHits / 16.0));
    }
  std::filesystem::create_directories(file.parent_path());
  return stbi_write_png(file.string().c_str(), size, size, 4, pixels.data(), size * 4) != 0;
}

// Pictures that could not be written. The run carries on past them, and main turns the count into
// the exit status.
int failures = 0;

// Takes any type whose Save(path) returns false on failure, here Plate and Canvas.
template <class Picture>
void Write(const Picture& plate, const std::filesystem::path& file) {
  if (!plate.Save(file)) {
    std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
    ++failures;
  }
}

// Changes ASCII letters alone, whatever the locale; other bytes pass through.
std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// A picture with a clear background, for shapes drawn with soft edges.
class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), pixels_(static_cast<size_t>(w * h * 4), 0) {}

  // Covers the ellipse at (cx, cy) with radii (rx, ry); edges are sampled
  // 4 x 4 per pixel.
  void Ellipse(float cx, float cy, float rx, float ry, Rgb colour) {
    // The box reaches a pixel past the ellipse so that partly covered edge pixels are not missed;
    // Over drops what falls outside the picture.
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y)
      for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
        int inside = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx) {
            // Distance from the centre measured in radii, so the ellipse becomes a unit circle for
            // the test below.
            float dx = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f - cx) / rx;
            float dy = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) ++inside;
          }
        // Uncovered pixels must be skipped: on a clear pixel Over would divide by a total opacity
        // of zero.
        if (inside) Over(x, y, colour, static_cast<float>(inside) / 16.0f);
      }
  }

  bool Save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    return stbi_write_png(file.string().c_str(), w_, h_, 4, pixels_.data(), w_ * 4) != 0;
  }

 private:
  // Paints `colour` with coverage `alpha` over what is there.
  void Over(int x, int y, Rgb colour, float alpha) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    uint8_t* p = &pixels_[static_cast<size_t>((y * w_ + x) * 4)];
    // Source-over blending with colour stored unmultiplied, as PNG expects. Half coverage on a
    // clear pixel gives out = 0.5, and dividing by it restores the full colour with alpha 128; on
    // an opaque pixel it is a plain mix.
    float below = static_cast<float>(p[3]) / 255.0f;
    float out = alpha + below * (1.0f - alpha);
    auto mix = [&](uint8_t dst, uint8_t src) {
      return static_cast<uint8_t>(std::lround((src * alpha + dst * below * (1.0f - alpha)) / out));
    };
    p[0] = mix(p[0], colour.r);
    p[1] = mix(p[1], colour.g);
    p[2] = mix(p[2], colour.b);
    p[3] = static_cast<uint8_t>(std::lround(out * 255.0f));
  }

  int w_, h_;
  std::vector<uint8_t> pixels_;
};

// Day `day` (1 to 5) of the daily gift: stacks of coins, more and higher
// each day.
Canvas CoinPile(int day) {
  // One row per day, each number the coins in a stack from left to right; the totals are 2, 5, 9,
  // 14 and 28.
  static const std::vector<std::vector<int>> kStacks = {{2}, {3, 2}, {3, 4, 2}, {4, 5, 3, 2}, {5, 6, 7, 6, 4}};
  // `day` must be 1 to 5, matching the rows above.
  const std::vector<int>& stacks = kStacks[static_cast<size_t>(day - 1)];
  constexpr int kSize = 192;
  constexpr float kRx = 26.0f, kRy = 10.0f, kStep = 9.0f;
  Canvas canvas(kSize, kSize);
  // Side by side, the outer stacks inside the picture.
  const float room = (kSize - 2.0f * kRx - 8.0f) / static_cast<float>(std::max<size_t>(stacks.size() - 1, 1));
  // Stacks overlap at 37.7 pixels apart unless that would push the outer ones out. Five stacks get
  // (192 - 52 - 8) / 4 = 33, which puts their centres at 30 to 162 and leaves 4 pixels free on
  // each side.
  const float spread = std::min(kRx * 1.45f, room);
  const float left = kSize / 2.0f - spread * static_cast<float>(stacks.size() - 1) / 2.0f;
  // Back row first, so the front stacks cover the ones behind.
  for (int row = 0; row < 2; ++row)
    for (size_t i = 0; i < stacks.size(); ++i) {
      // Odd stacks form the back row, drawn first and 14 pixels higher.
      if (static_cast<int>(i % 2) != (row == 0 ? 1 : 0)) continue;
      float x = left + spread * static_cast<float>(i);
      float base = kSize - 24.0f - (row == 0 ? 14.0f : 0.0f);
      for (int c = 0; c < stacks[i]; ++c) {
        // Coins go from the bottom up, so each one covers part of the coin below and leaves its
        // edge showing.
        float y = base - kStep * static_cast<float>(c);
        canvas.Ellipse(x, y + 4.0f, kRx, kRy, Rgb{150, 100, 12});  // the coin's edge
        canvas.Ellipse(x, y, kRx, kRy, Rgb{236, 186, 44});
        canvas.Ellipse(x, y, kRx * 0.68f, kRy * 0.68f, Rgb{250, 212, 92});
      }
    }
  return canvas;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <assets folder> [font.ttf]\n", argv[0]);
    // Status 2 is for wrong usage; 1 is for an unreadable font or a picture that failed.
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::filesystem::path fontFile = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  Font font;
  // Checked before the first picture, so a missing font leaves the assets folder untouched.
  if (!font.Load(fontFile)) {
    std::fprintf(stderr, "cannot read the font %s\n", fontFile.string().c_str());
    return 1;
  }

  // Casting the index relies on the enum's values running from 0 without gaps; the drivers and
  // store ids below rely on the same.
  for (int i = 0; i < kBikeCount; ++i) {
    std::string_view name = ToString(static_cast<eBike>(i));
    Plate plate(128, 128, PlateColour(name, 0.55f, 0.70f));
    Label(plate, font, Words(name), 30.0f);
    Write(plate, out / "Icons" / "Bikes" / (std::string(name) + ".png"));
  }
  for (int i = 0; i < kDriverCount; ++i) {
    std::string_view name = ToString(static_cast<eDriver>(i));
    bool female = name.find("Female") != std::string_view::npos;
    Plate plate(128, 128, female ? Rgb{196, 92, 140} : Rgb{62, 104, 178});
    // The label leaves out the leading "Driver", while the file keeps the full name. The cut goes
    // by length, so a name must start with that word.
    std::vector<std::string> words = Words(name.substr(std::string_view("Driver").size()));
    Label(plate, font, words, 30.0f);
    Write(plate, out / "Icons" / "Drivers" / (std::string(name) + ".png"));
  }
  for (const AchievementInfo& achievement : kAchievements) {
    std::string_view name = achievement.id;
    Plate plate(128, 128, Rgb{196, 156, 40});
    // The shared prefix is cut by length here too, so an id must begin with "achievement_".
    Label(plate, font, Words(name.substr(std::string_view("achievement_").size())), 30.0f);
    Write(plate, out / "Achievements" / (std::string(name) + ".png"));
  }
  for (const content::QuestRow& quest : content::kQuestTable) {
    // The colour comes from the event rather than the id, so quests with the same event share a
    // colour.
    Plate plate(128, 128, PlateColour(quest.event, 0.60f, 0.72f));
    Label(plate, font, Words(quest.id), 22.0f);
    Write(plate, out / "Quests" / (std::string(quest.id) + ".png"));
  }
  // std::pair turns the literals into pointers; their array lengths differ, and the list needs one
  // common type. These plates get no label.
  for (const auto& [name, colour] :
       {std::pair{"ButtonAccept", Rgb{236, 108, 20}}, std::pair{"ButtonClaim", Rgb{51, 178, 64}}}) {
    Plate plate(190, 70, colour);
    Write(plate, out / "Quests" / (std::string(name) + ".png"));
  }
  for (int day = 1; day <= 5; ++day) Write(CoinPile(day), out / "DailyGift" / ("Day" + std::to_string(day) + ".png"));
  for (std::string_view code : kCountryCodes) {
    Plate plate(64, 40, PlateColour(code, 0.60f, 0.75f));
    // The label is in capitals, while the file name keeps the code as listed.
    Label(plate, font, {Upper(code)}, 22.0f);
    Write(plate, out / "Flags" / (std::string(code) + ".png"));
  }
  for (int i = 0; i < kStoreIdCount; ++i) {
    std::string_view name = ToString(static_cast<eStoreId>(i));
    Plate plate(160, 160, PlateColour(name, 0.65f, 0.80f));
    Label(plate, font, Words(name), 34.0f);
    Write(plate, out / "Icons" / "Store" / (std::string(name) + ".png"));
  }
  // The window's icon: the game's initial on the header red.
  Plate icon(64, 64, Rgb{217, 51, 31});
  Label(icon, font, {"R"}, 52.0f);
  Write(icon, out / "Icons" / "redline.png");

  for (const auto& [name, fill, rim] : {std::tuple{"StarLit", Rgb{255, 196, 36}, Rgb{196, 120, 16}},
                                       std::tuple{"StarUnlit", Rgb{92, 96, 104}, Rgb{56, 58, 64}}}) {
    std::filesystem::path file = out / "Rate" / (std::string(name) + ".png");
    // StarPicture saves its own file and so does not go through Write; a failure is reported and
    // counted here.
    if (!StarPicture(128, fill, rim, file)) {
      std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
      ++failures;
    }
  }

  // Neutral grey instead of a colour drawn from the text, as the fallback stands for no particular
  // country.
  Plate unknown(64, 40, Rgb{128, 128, 128});
  Label(unknown, font, {"?"}, 24.0f);
  Write(unknown, out / "Flags" / "default.png");

  std::printf("placeholder pictures written to %s\n", out.string().c_str());
  return failures == 0 ? 0 : 1;
}
