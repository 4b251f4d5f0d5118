/*
 * Packs glyph bitmaps into one 1024x1024 texture and remembers where each one went. GetGlyph looks
 * a glyph up by character, size and face; on a miss it rasterises the glyph, gets room from place,
 * writes the coverage into the texture's alpha and caches box and texture coordinates. place fills
 * rows, called shelves, from the top of the texture down. When no room is left, clear resets
 * pixels, cache and shelves together and raises generation_, because coordinates handed out
 * earlier no longer hold.
 */
#include "engine/render/gl/FontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

// info points into bytes, so both must live equally long and bytes must not change once load has
// initialised info.
struct FontAtlas::FaceData {
  std::vector<unsigned char> bytes;  // stb_truetype reads the font in place
  stbtt_fontinfo info{};
  LineMetrics metrics;
};

namespace {

constexpr int kPadding = 1;  // keeps linear filtering from bleeding between glyphs
constexpr int kWhite = 4;    // side of the white patch in the top-left corner

// Gives each part its own bits: face in bit 0, size from bit 1, character from bit 16. A size must
// stay below 32768 to keep out of the character's bits. Character 65 at size 20 in bold gives 65 *
// 65536 + 40 + 1 = 4259881.
uint64_t glyphKey(uint32_t codepoint, int bakeSize, FontAtlas::Face face) {
  return (static_cast<uint64_t>(codepoint) << 16) | (static_cast<uint64_t>(bakeSize) << 1) |
         static_cast<uint64_t>(face);
}

}  // namespace

FontAtlas::FontAtlas() : FontAtlas(kRegularPath, kBoldPath) {}

FontAtlas::FontAtlas(const std::string& regularPath, const std::string& boldPath)
    : texture_(Texture2D::Create(kTextureSize, kTextureSize, "FontAtlas")) {
  faces_[0] = load(regularPath);
  // Bold is tried only once the regular face has loaded, since available() and the fallback in
  // face() both rest on faces_[0].
  if (!boldPath.empty() && faces_[0]) faces_[1] = load(boldPath);
  clear();
}

// Defined here because unique_ptr needs the complete FaceData to delete it, and the header only
// declares that type.
FontAtlas::~FontAtlas() = default;

FontAtlas& FontAtlas::Shared() {
  static FontAtlas atlas;
  return atlas;
}

std::unique_ptr<FontAtlas::FaceData> FontAtlas::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError("FontAtlas: cannot read font " + path + "; text is not drawn");
    return nullptr;
  }
  auto face = std::make_unique<FaceData>();
  face->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  const int offset = stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
    Debug::LogError("FontAtlas: " + path + " is not a font stb_truetype reads; text is not drawn");
    return nullptr;
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
  // stb_truetype's pixel height is ascent - descent; sizes here use the same.
  const float height = static_cast<float>(ascent - descent);
  // An ascent of 1600 and a descent of -400 give a height of 2000, so 0.8 and -0.2. Without a
  // positive height the defaults of LineMetrics stay.
  if (height > 0.0f) {
    face->metrics.ascent = static_cast<float>(ascent) / height;
    face->metrics.descent = static_cast<float>(descent) / height;
    face->metrics.lineGap = static_cast<float>(gap) / height;
  }
  return face;
}

const FontAtlas::FaceData* FontAtlas::face(Face f) const {
  if (f == Face::Bold && faces_[1]) return faces_[1].get();
  return faces_[0].get();
}

int FontAtlas::BakeSize(float pixelHeight) {
  // Steps of 4 px up to 32, of 8 px up to 64 and of 16 px up to 128; larger
  // text is scaled up from 128 px glyphs.
  const float h = std::max(pixelHeight, 6.0f);
  // 18 px becomes 5 * 4 = 20 and 50 px becomes 7 * 8 = 56; 3 px is first raised to 6 and ends at
  // 8.
  int step = 4;
  if (h > 64.0f) {
    step = 16;
  } else if (h > 32.0f) {
    step = 8;
  }
  const int size = static_cast<int>(std::ceil(h / static_cast<float>(step))) * step;
  return std::min(size, 128);
}

void FontAtlas::clear() {
  // Transparent white rather than transparent black: filtering across a glyph's edge then fades
  // the alpha while the colour stays white.
  texture_->Fill(Color(1.0f, 1.0f, 1.0f, 0.0f));
  for (int y = 0; y < kWhite; ++y)
    for (int x = 0; x < kWhite; ++x) texture_->SetPixel32(x, kTextureSize - 1 - y, Color32(255, 255, 255, 255));
  texture_->Apply();
  glyphs_.clear();
  shelfX_ = kWhite + kPadding;
  shelfY_ = kPadding;
  shelfHeight_ = 0;
  ++generation_;
}

// Answers the top-left corner of a free w x h spot, counted from the top of the texture. After a
// clear a 10 px wide glyph lands at x = 5, right of the white patch, and the next one at x = 16.
bool FontAtlas::place(int w, int h, int& x, int& y) {
  if (w + 2 * kPadding > kTextureSize || h + 2 * kPadding > kTextureSize) return false;
  if (shelfX_ + w + kPadding > kTextureSize) {
    shelfY_ += shelfHeight_ + kPadding;
    shelfX_ = kPadding;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + kPadding > kTextureSize) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

FontAtlas::Glyph FontAtlas::GetGlyph(uint32_t codepoint, int bakeSize, Face f) {
  const FaceData* fd = face(f);
  if (!fd) return Glyph{};
  // Without a bold face both requests share one key, so the regular glyph is not baked a second
  // time.
  if (!faces_[1]) f = Face::Regular;
  const uint64_t key = glyphKey(codepoint, bakeSize, f);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  const float scale = stbtt_ScaleForPixelHeight(&fd->info, static_cast<float>(bakeSize));
  const int index = stbtt_FindGlyphIndex(&fd->info, static_cast<int>(codepoint));
  Glyph g;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&fd->info, index, &advance, &bearing);
  g.advance = static_cast<float>(advance) * scale;
  int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
  stbtt_GetGlyphBitmapBox(&fd->info, index, scale, scale, &ix0, &iy0, &ix1, &iy1);
  const int w = ix1 - ix0, h = iy1 - iy0;
  if (w > 0 && h > 0 && !stbtt_IsGlyphEmpty(&fd->info, index)) {
    int x = 0, y = 0;
    if (!place(w, h, x, y)) {
      // Full: start again with only what is asked for from now on.
      clear();
      // Too big even for an empty atlas: cached without a picture, it still moves the pen and is
      // not tried again.
      if (!place(w, h, x, y)) return glyphs_.emplace(key, g).first->second;
    }
    std::vector<unsigned char> bitmap(static_cast<size_t>(w) * static_cast<size_t>(h));
    stbtt_MakeGlyphBitmap(&fd->info, bitmap.data(), w, h, w, scale, scale, index);
    // Bitmap rows run from the top, texture rows from the bottom: shelf row
    // y (counted from the top of the texture) is texture row size-1-y.
    for (int row = 0; row < h; ++row) {
      const int ty = kTextureSize - 1 - (y + row);
      for (int col = 0; col < w; ++col)
        texture_->SetPixel32(x + col, ty, Color32(255, 255, 255, bitmap[static_cast<size_t>(row * w + col)]));
    }
    texture_->Apply();
    const float inv = 1.0f / static_cast<float>(kTextureSize);
    g.x0 = static_cast<float>(ix0);
    g.x1 = static_cast<float>(ix1);
    // The sign change also swaps the ends: a box from -10 to 2 in stb's terms becomes y0 = -2, y1
    // = 10.
    g.y0 = static_cast<float>(-iy1);  // stb's boxes are y down
    g.y1 = static_cast<float>(-iy0);
    g.u0 = static_cast<float>(x) * inv;
    g.u1 = static_cast<float>(x + w) * inv;
    g.v0 = static_cast<float>(kTextureSize - (y + h)) * inv;
    g.v1 = static_cast<float>(kTextureSize - y) * inv;
    g.visible = true;
  }
  glyphs_.emplace(key, g);
  return g;
}

float FontAtlas::Kerning(uint32_t left, uint32_t right, int bakeSize, Face f) const {
  const FaceData* fd = face(f);
  if (!fd) return 0.0f;
  const float scale = stbtt_ScaleForPixelHeight(&fd->info, static_cast<float>(bakeSize));
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&fd->info, static_cast<int>(left), static_cast<int>(right))) *
         scale;
}

// The centre of the 4x4 patch, (2/1024, 1022/1024), leaves white texels on every side for linear
// filtering.
Vector2 FontAtlas::whiteUv() const {
  const float inv = 1.0f / static_cast<float>(kTextureSize);
  return {kWhite * 0.5f * inv, 1.0f - kWhite * 0.5f * inv};
}

FontAtlas::LineMetrics FontAtlas::lineMetrics(Face f) const {
  const FaceData* fd = face(f);
  return fd ? fd->metrics : LineMetrics{};
}

}  // namespace engine
