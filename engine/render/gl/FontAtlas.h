#pragma once
// Glyphs of DejaVu Sans (regular and bold) rasterised by stb_truetype into
// one texture, baked on first use at a few pixel sizes. The texture is white
// with the glyph coverage in alpha, so text is drawn as tinted quads.
//
// Glyph boxes are in pixels of the baked size, relative to the pen on the
// baseline, y up. When the texture is full it is cleared and generation()
// grows: glyphs fetched before that point at stale texture coordinates, so a
// caller that sees the generation change while building a frame builds again.
// A small white patch in the corner stays through every clearing.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

class FontAtlas {
 public:
  enum class Face { Regular = 0, Bold = 1 };

  struct Glyph {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // box, pixels from the pen (y up)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture coordinates of the box
    float advance = 0;                     // pen movement in pixels
    bool visible = false;                  // false for spaces and failed bakes
  };

  // Ascent (above the baseline, positive), descent (below it, negative) and
  // the gap between lines, each as a fraction of the font size.
  struct LineMetrics {
    float ascent = 0.8f;
    float descent = -0.2f;
    float lineGap = 0.0f;
  };

  static constexpr int kTextureSize = 1024;
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // Loads the DejaVu faces from their system paths.
  FontAtlas();
  // Loads the given font files (bold may be empty: the regular face stands
  // in). A file that cannot be read logs one line and draws no text.
  FontAtlas(const std::string& regularPath, const std::string& boldPath);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // The atlas the UI drawing of the whole process shares.
  static FontAtlas& Shared();

  bool available() const { return faces_[0] != nullptr; }

  // The baked size used for text drawn `pixelHeight` pixels tall: sizes are
  // rounded up to a few steps, so text at many scales shares glyphs.
  static int BakeSize(float pixelHeight);

  // The glyph of `codepoint` at a baked size (see BakeSize); characters the
  // font lacks draw its missing-glyph box. Without a font, an invisible
  // glyph that does not advance.
  Glyph GetGlyph(uint32_t codepoint, int bakeSize, Face face = Face::Regular);
  // Extra pen movement between two characters, in pixels of the baked size.
  float Kerning(uint32_t left, uint32_t right, int bakeSize, Face face = Face::Regular) const;
  LineMetrics lineMetrics(Face face = Face::Regular) const;

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  // Texture coordinates of a solid white patch, so plain-coloured UI can be
  // drawn from this texture too and share batches with text.
  Vector2 whiteUv() const;
  int generation() const { return generation_; }
  size_t glyphCount() const { return glyphs_.size(); }

 private:
  struct FaceData;
  static std::unique_ptr<FaceData> load(const std::string& path);
  const FaceData* face(Face f) const;
  bool place(int w, int h, int& x, int& y);
  void clear();

  std::unique_ptr<FaceData> faces_[2];  // regular, bold
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::shared_ptr<Texture2D> texture_;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  int generation_ = 0;
};

}  // namespace engine
