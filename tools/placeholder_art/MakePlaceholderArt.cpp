// Writes the game's placeholder pictures into the assets folder: a coloured
// plate with a name or code on it for every bike and rider icon, every
// achievement picture and every country flag (plus "Flags/default"), and the
// window icon "Icons/redline".
//
//   redline_placeholder_art <assets folder> [font.ttf]
//
// Every pack of the store gets an icon too ("Icons/Store/PackCoins2").
//
// Run it again after adding a bike, a rider, an achievement, a country or a
// pack.
// The plate colour follows the text, so the output is the same every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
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

#include "content/core/AchievementPictures.h"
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

struct Rgb {
  uint8_t r, g, b;
};

// A stable colour for a text: its hash picks the hue.
Rgb PlateColour(std::string_view text, float saturation, float value) {
  uint32_t h = 2166136261u;
  for (char c : text) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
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
  float m = value - c;
  auto to8 = [&](float v) { return static_cast<uint8_t>(std::lround((v + m) * 255.0f)); };
  return {to8(r), to8(g), to8(b)};
}

class Plate {
 public:
  Plate(int w, int h, Rgb fill) : w_(w), h_(h), pixels_(static_cast<size_t>(w * h * 4)) {
    Rgb edge{static_cast<uint8_t>(fill.r * 3 / 5), static_cast<uint8_t>(fill.g * 3 / 5),
             static_cast<uint8_t>(fill.b * 3 / 5)};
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
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    uint8_t* p = &pixels_[static_cast<size_t>((y * w_ + x) * 4)];
    p[0] = static_cast<uint8_t>(std::lround(p[0] + (colour.r - p[0]) * alpha));
    p[1] = static_cast<uint8_t>(std::lround(p[1] + (colour.g - p[1]) * alpha));
    p[2] = static_cast<uint8_t>(std::lround(p[2] + (colour.b - p[2]) * alpha));
    p[3] = 255;
  }

  bool Save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    return stbi_write_png(file.string().c_str(), w_, h_, 4, pixels_.data(), w_ * 4) != 0;
  }

 private:
  int w_, h_;
  std::vector<uint8_t> pixels_;  // top row first, as PNG stores it
};

class Font {
 public:
  bool Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
    return stbtt_InitFont(&info_, data, stbtt_GetFontOffsetForIndex(data, 0)) != 0;
  }

  float Width(std::string_view text, float pixels) const {
    float scale = stbtt_ScaleForPixelHeight(&info_, pixels);
    int total = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&info_, text[i], &advance, &bearing);
      total += advance;
      if (i + 1 < text.size()) total += stbtt_GetCodepointKernAdvance(&info_, text[i], text[i + 1]);
    }
    return static_cast<float>(total) * scale;
  }

  // Draws one line centred on (cx, baseline) with a dark shadow under it.
  void Draw(Plate& plate, std::string_view text, float pixels, float cx, float baseline) const {
    float scale = stbtt_ScaleForPixelHeight(&info_, pixels);
    float x = cx - Width(text, pixels) / 2.0f;
    for (size_t i = 0; i < text.size(); ++i) {
      int w = 0, h = 0, xoff = 0, yoff = 0;
      unsigned char* glyph = stbtt_GetCodepointBitmap(&info_, scale, scale, text[i], &w, &h, &xoff, &yoff);
      int gx = static_cast<int>(std::lround(x)) + xoff;
      int gy = static_cast<int>(std::lround(baseline)) + yoff;
      for (int pass = 0; pass < 2; ++pass) {
        int shift = pass == 0 ? 1 : 0;
        Rgb ink = pass == 0 ? Rgb{20, 20, 20} : Rgb{255, 255, 255};
        for (int y = 0; y < h; ++y)
          for (int xx = 0; xx < w; ++xx)
            if (unsigned char a = glyph[y * w + xx])
              plate.Set(gx + xx + shift, gy + y + shift, ink, static_cast<float>(a) / 255.0f);
      }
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
    bool starts = words.empty() || (c >= 'A' && c <= 'Z' && !(name[i - 1] >= 'A' && name[i - 1] <= 'Z')) ||
                  (c >= '0' && c <= '9' && !(name[i - 1] >= '0' && name[i - 1] <= '9') && words.back().size() > 3);
    if (c == '_' || c == ' ') {
      words.emplace_back();
      continue;
    }
    if (starts && !(words.empty() || words.back().empty())) words.emplace_back();
    if (words.empty()) words.emplace_back();
    words.back() += c;
  }
  std::erase_if(words, [](const std::string& w) { return w.empty(); });
  return words;
}

// The text on as few lines (at most three) as fits the plate, as large as
// fits, centred.
void Label(Plate& plate, const Font& font, const std::vector<std::string>& words, float maxPixels) {
  const float room = static_cast<float>(plate.width()) * 0.86f;
  std::vector<std::string> best;
  float bestPixels = 0.0f;
  for (size_t lines = 1; lines <= std::min<size_t>(3, words.size()); ++lines) {
    // Greedy split into `lines` rows of about equal length.
    size_t total = 0;
    for (const auto& w : words) total += w.size();
    std::vector<std::string> rows(1);
    size_t target = (total + lines - 1) / lines;
    for (const auto& w : words) {
      if (!rows.back().empty() && rows.back().size() + w.size() / 2 > target && rows.size() < lines) rows.emplace_back();
      rows.back() += (rows.back().empty() ? "" : " ") + w;
    }
    float pixels = maxPixels;
    auto fits = [&] {
      if (pixels * 1.1f * static_cast<float>(rows.size()) > static_cast<float>(plate.height()) * 0.86f) return false;
      for (const auto& r : rows)
        if (font.Width(r, pixels) > room) return false;
      return true;
    };
    while (pixels > 6.0f && !fits()) pixels -= 1.0f;
    if (pixels > bestPixels) {
      bestPixels = pixels;
      best = rows;
    }
  }
  float lineHeight = bestPixels * 1.1f;
  float top = (static_cast<float>(plate.height()) - lineHeight * static_cast<float>(best.size())) / 2.0f;
  for (size_t i = 0; i < best.size(); ++i)
    font.Draw(plate, best[i], bestPixels, static_cast<float>(plate.width()) / 2.0f,
              top + lineHeight * static_cast<float>(i) + bestPixels * 0.8f);
}

int failures = 0;

void Write(const Plate& plate, const std::filesystem::path& file) {
  if (!plate.Save(file)) {
    std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
    ++failures;
  }
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <assets folder> [font.ttf]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::filesystem::path fontFile = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  Font font;
  if (!font.Load(fontFile)) {
    std::fprintf(stderr, "cannot read the font %s\n", fontFile.string().c_str());
    return 1;
  }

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
    std::vector<std::string> words = Words(name.substr(std::string_view("Driver").size()));
    Label(plate, font, words, 30.0f);
    Write(plate, out / "Icons" / "Drivers" / (std::string(name) + ".png"));
  }
  for (std::string_view name : content::kAchievementPictures) {
    Plate plate(128, 128, Rgb{196, 156, 40});
    Label(plate, font, Words(name.substr(std::string_view("achievement_").size())), 30.0f);
    Write(plate, out / "Achievements" / (std::string(name) + ".png"));
  }
  for (std::string_view code : kCountryCodes) {
    Plate plate(64, 40, PlateColour(code, 0.60f, 0.75f));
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

  Plate unknown(64, 40, Rgb{128, 128, 128});
  Label(unknown, font, {"?"}, 24.0f);
  Write(unknown, out / "Flags" / "default.png");

  std::printf("placeholder pictures written to %s\n", out.string().c_str());
  return failures == 0 ? 0 : 1;
}
