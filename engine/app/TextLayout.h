#pragma once
// Lays a text label out in its rect for drawing: rich-text tags, line
// breaks, wrapping, alignment, line spacing, vertical truncation and best
// fit, with glyphs from the font atlas.
//
//   tags        <b> <i> <color=#RRGGBB[AA]|name> <size=N> and their closing
//               forms, when rich text is on; anything else is shown as it is
//   wrapping    at spaces, or inside a word longer than the line
//   truncation  lines that do not fit the rect's height are dropped, but the
//               first line always shows
//   best fit    the largest size in [min, max] whose lines fit the rect
//
// Positions are in the rect's local space (canvas units, y up), so a caller
// maps the quads through the rect's transform. Glyphs are baked at the size
// the text will have on screen (font size x pixelsPerUnit).
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {

class FontAtlas;

struct TextLayoutInput {
  std::string_view text;
  int fontSize = 14;
  FontStyle style = FontStyle::Normal;
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1.0f;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  Rect rect;                   // where the text goes, local space
  float pixelsPerUnit = 1.0f;  // screen pixels per local unit
  Color color = Color::white();

  // The settings of a label drawn in `rect`.
  static TextLayoutInput From(const Text& text, const Rect& rect, float pixelsPerUnit, const Color& color);
};

struct TextQuad {
  Vector2 min;  // local space
  Vector2 max;
  Vector2 uvMin;
  Vector2 uvMax;
  Color color;
  float slant = 0.0f;  // italic: how far the top edge leans right, local units
};

struct TextLayoutResult {
  std::vector<TextQuad> quads;
  int fontSize = 0;  // the size used (best fit changes it)
  int lineCount = 0;
  Vector2 size;      // width of the widest line, height of the lines shown
};

class TextLayout {
 public:
  // Replaces `out` with the layout (reusing its storage).
  static void Layout(FontAtlas& atlas, const TextLayoutInput& input, TextLayoutResult& out);
};

}  // namespace engine
