/*
 * Turns a label's text into positioned, coloured glyph quads. Layout drives the work: parse strips
 * the tags into styled characters, measure gives each an advance from the atlas, and breakLines
 * groups them into lines. With best fit these three steps repeat for each size tried, and once
 * more for the size chosen. The lines that are kept are then aligned in the rect and turned into
 * quads. Characters and lines live in one reused Pass per thread, so a layout must finish before
 * the next starts on that thread.
 */
#include "engine/app/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <cmath>
#include <string>

#include "engine/render/gl/FontAtlas.h"

namespace engine {

namespace {

// A glyph quad 10 units high leans 2 units to the right at its top edge. Advances ignore the
// slant, so italic and upright text wrap alike.
constexpr float kItalicSlant = 0.2f;  // lean of italic glyphs per unit of height
constexpr float kFitSlack = 0.01f;    // rounding room when testing a fit

// One character left after tag parsing, with the style in force at that point. Newlines are kept
// as entries because breakLines needs them; `advance` stays 0 until measure runs.
struct Char {
  uint32_t codepoint = 0;
  Color color;
  float size = 14.0f;
  bool bold = false;
  bool italic = false;
  float advance = 0.0f;
};

// The newline or space at which a line was broken belongs to no line, so it gets no quad and no
// width.
struct Line {
  size_t begin = 0;  // chars [begin, end)
  size_t end = 0;
  float width = 0.0f;
  float size = 0.0f;  // largest character size on the line
};

// One code point from UTF-8 at `i` (advanced past it); broken sequences
// read as U+FFFD one byte at a time.
uint32_t nextCodepoint(std::string_view s, size_t& i) {
  // The lead byte tells how many bytes follow, and each of those adds 6 bits. For C3 A9 the lead
  // leaves 3, and (3 << 6) | 0x29 gives U+00E9. `i` must be inside the string on entry.
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  int extra = 0;
  uint32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1Fu;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0Fu;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07u;
  } else {
    return 0xFFFD;
  }
  if (i + static_cast<size_t>(extra) > s.size()) return 0xFFFD;
  for (int k = 0; k < extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    // `i` has moved only past the lead byte here, so the bytes after a broken sequence are read
    // again on their own and a valid character among them is not lost.
    if ((b & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (b & 0x3Fu);
  }
  i += static_cast<size_t>(extra);
  return cp;
}

std::optional<Color> namedColor(std::string_view name) {
  struct Named {
    std::string_view name;
    Color color;
  };
  static const Named kNames[] = {
      {"red", Color::red()},         {"green", Color::green()},     {"blue", Color::blue()},
      {"white", Color::white()},     {"black", Color::black()},     {"yellow", Color::yellow()},
      {"cyan", Color::cyan()},       {"magenta", Color::magenta()}, {"grey", Color::grey()},
      {"gray", Color::gray()},       {"orange", Color(1.0f, 0.65f, 0.0f)},
  };
  for (const Named& n : kNames)
    if (n.name == name) return n.color;
  // Names match exactly, in lower case. Anything else goes to HtmlToColor, and if that gives no
  // colour either, the whole tag shows as text.
  return HtmlToColor(name);
}

// The bottom entry of each stack is the label's own value and is never popped, so back() is valid
// at any time. Bold and italic are counters, so after "<b><b>x</b>" the text is still bold.
struct Style {
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0;
  int italic = 0;
};

// Applies the tag that starts at `s[i]` ('<') and answers its length, or 0
// when it is not a tag we know (it then shows as text).
size_t applyTag(std::string_view s, size_t i, Style& st) {
  const size_t close = s.find('>', i);
  // The length limit keeps a lone '<' in ordinary text from being paired with a '>' much further
  // on.
  if (close == std::string_view::npos || close - i > 40) return 0;
  std::string_view tag = s.substr(i + 1, close - i - 1);
  const size_t length = close - i + 1;
  if (tag == "b") {
    ++st.bold;
  } else if (tag == "/b") {
    // A closing tag with nothing to close shows as text. A label whose own style is bold starts
    // the count at 1, so "</b>" turns that style off.
    if (st.bold == 0) return 0;
    --st.bold;
  } else if (tag == "i") {
    ++st.italic;
  } else if (tag == "/i") {
    if (st.italic == 0) return 0;
    --st.italic;
  } else if (tag == "/color") {
    if (st.colors.size() <= 1) return 0;
    st.colors.pop_back();
  } else if (tag == "/size") {
    if (st.sizes.size() <= 1) return 0;
    st.sizes.pop_back();
  } else if (tag.starts_with("color=")) {
    std::string_view v = tag.substr(6);
    // Quotes are removed only when both ends carry the same one; otherwise they stay in the value,
    // which then has to resolve as a colour with them.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    auto c = namedColor(v);
    if (!c) return 0;
    st.colors.push_back(*c);
  } else if (tag.starts_with("size=")) {
    std::string_view v = tag.substr(5);
    int n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The value must be a whole number from 1 to 1000 with nothing after it, so "12px" leaves the
    // tag visible as text.
    if (ec != std::errc() || p != v.data() + v.size() || n <= 0 || n > 1000) return 0;
    st.sizes.push_back(static_cast<float>(n));
  } else {
    return 0;
  }
  return length;
}

void parse(const TextLayoutInput& in, float baseSize, std::vector<Char>& out) {
  out.clear();
  Style st;
  // White is the neutral base: Layout multiplies each character's colour by the label's, so
  // untagged text takes the label colour and a colour tag is tinted by it.
  st.colors.push_back(Color::white());
  st.sizes.push_back(baseSize);
  if (in.style == FontStyle::Bold || in.style == FontStyle::BoldAndItalic) st.bold = 1;
  if (in.style == FontStyle::Italic || in.style == FontStyle::BoldAndItalic) st.italic = 1;
  const std::string_view s = in.text;
  for (size_t i = 0; i < s.size();) {
    if (in.richText && s[i] == '<') {
      if (const size_t n = applyTag(s, i, st)) {
        i += n;
        continue;
      }
    }
    Char c;
    c.codepoint = nextCodepoint(s, i);
    // Dropping carriage returns makes "\r\n" count as a single line break.
    if (c.codepoint == '\r') continue;
    c.color = st.colors.back();
    c.size = st.sizes.back();
    c.bold = st.bold > 0;
    c.italic = st.italic > 0;
    out.push_back(c);
  }
}

FontAtlas::Face faceOf(const Char& c) { return c.bold ? FontAtlas::Face::Bold : FontAtlas::Face::Regular; }

// Both measure and Layout must get the bake size from here, or the drawn glyphs would not match
// the widths used for wrapping.
int bakeFor(const Char& c, float ppu) { return FontAtlas::BakeSize(c.size * ppu); }

void measure(FontAtlas& atlas, float ppu, std::vector<Char>& chars) {
  for (size_t i = 0; i < chars.size(); ++i) {
    Char& c = chars[i];
    if (c.codepoint == '\n') {
      c.advance = 0.0f;
      continue;
    }
    const int bake = bakeFor(c, ppu);
    // Scales atlas metrics from baked pixels back to local units. For size 14 baked at 28, k is
    // 0.5, so an advance of 16 becomes 8.
    const float k = c.size / static_cast<float>(bake);
    c.advance = atlas.GetGlyph(c.codepoint, bake, faceOf(c)).advance * k;
    if (i + 1 < chars.size()) {
      const Char& n = chars[i + 1];
      // Kerning applies only between neighbours of the same size and weight, since the lookup
      // takes one bake size and one face. It is added to the left character's advance, so later
      // steps need only sum advances.
      if (n.codepoint != '\n' && n.size == c.size && n.bold == c.bold)
        c.advance += atlas.Kerning(c.codepoint, n.codepoint, bake, faceOf(c)) * k;
    }
  }
}

float widthOf(const std::vector<Char>& chars, size_t begin, size_t end) {
  // Spaces at the end of a line take no room.
  while (end > begin && chars[end - 1].codepoint == ' ') --end;
  float w = 0.0f;
  for (size_t i = begin; i < end; ++i) w += chars[i].advance;
  return w;
}

void pushLine(const std::vector<Char>& chars, size_t begin, size_t end, float baseSize, std::vector<Line>& lines) {
  Line l;
  l.begin = begin;
  l.end = end;
  l.width = widthOf(chars, begin, end);
  l.size = 0.0f;
  for (size_t i = begin; i < end; ++i) l.size = std::max(l.size, chars[i].size);
  // An empty line has no characters to take a size from; the base size gives blank lines their
  // height.
  if (l.size <= 0.0f) l.size = baseSize;
  lines.push_back(l);
}

// Fills each line as far as it goes. With a limit of 10 and advances of 3, "ab cd" reaches 9 after
// the space; 'c' would make 12, so "ab" is closed and the next line starts at 'c'.
void breakLines(const std::vector<Char>& chars, bool wrap, float maxWidth, float baseSize, std::vector<Line>& lines) {
  lines.clear();
  size_t begin = 0;
  float width = 0.0f;
  size_t lastSpace = SIZE_MAX;
  for (size_t i = 0; i < chars.size(); ++i) {
    const Char& c = chars[i];
    if (c.codepoint == '\n') {
      pushLine(chars, begin, i, baseSize, lines);
      begin = i + 1;
      width = 0.0f;
      lastSpace = SIZE_MAX;
      continue;
    }
    // Spaces never cause a break, so they may hang past the edge. Requiring i > begin puts at
    // least one character on each wrapped line, even in a rect narrower than a glyph.
    if (wrap && c.codepoint != ' ' && i > begin && width + c.advance > maxWidth + kFitSlack) {
      if (lastSpace != SIZE_MAX && lastSpace > begin) {
        pushLine(chars, begin, lastSpace, baseSize, lines);
        begin = lastSpace + 1;
      } else {
        pushLine(chars, begin, i, baseSize, lines);
        begin = i;
      }
      lastSpace = SIZE_MAX;
      width = 0.0f;
      // Characters after the break have already been passed, so their widths are summed again for
      // the new line. The current character is added below.
      for (size_t k = begin; k < i; ++k) width += chars[k].advance;
    }
    if (c.codepoint == ' ') lastSpace = i;
    width += c.advance;
  }
  // Runs even when nothing is left, so a text ending in a newline gets an empty last line and the
  // list is never empty.
  pushLine(chars, begin, chars.size(), baseSize, lines);
}

// Working storage for one layout attempt. `run` refills chars and lines but not lineRatio, which
// must be set before height or fits is used.
struct Pass {
  std::vector<Char> chars;
  std::vector<Line> lines;
  float lineRatio = 1.0f;  // line height per unit of size, spacing included

  float lineHeight(const Line& l) const { return l.size * lineRatio; }
  float height() const {
    float h = 0.0f;
    for (const Line& l : lines) h += lineHeight(l);
    return h;
  }
  bool fits(const TextLayoutInput& in) const {
    if (height() > in.rect.height + kFitSlack) return false;
    // Wrapping does not make this test redundant: a single glyph can be wider than the rect, and
    // with wrapping off lines have any length.
    for (const Line& l : lines)
      if (l.width > in.rect.width + kFitSlack) return false;
    return true;
  }
};

void run(FontAtlas& atlas, const TextLayoutInput& in, float size, Pass& p) {
  // The tried size is only the base. Text inside a size tag keeps its own size, so best fit does
  // not shrink it.
  parse(in, size, p.chars);
  measure(atlas, in.pixelsPerUnit, p.chars);
  breakLines(p.chars, in.horizontalOverflow == HorizontalWrapMode::Wrap, in.rect.width, size, p.lines);
}

}  // namespace

TextLayoutInput TextLayoutInput::From(const Text& text, const Rect& rect, float pixelsPerUnit, const Color& color) {
  TextLayoutInput in;
  in.text = text.text();
  in.fontSize = text.fontSize();
  in.style = text.fontStyle();
  in.richText = text.supportRichText();
  in.alignment = text.alignment();
  in.horizontalOverflow = text.horizontalOverflow();
  in.verticalOverflow = text.verticalOverflow();
  in.lineSpacing = text.lineSpacing();
  in.bestFit = text.resizeTextForBestFit();
  in.minSize = text.resizeTextMinSize();
  in.maxSize = text.resizeTextMaxSize();
  in.rect = rect;
  in.pixelsPerUnit = pixelsPerUnit;
  in.color = color;
  return in;
}

void TextLayout::Layout(FontAtlas& atlas, const TextLayoutInput& input, TextLayoutResult& out) {
  out.quads.clear();
  out.fontSize = 0;
  out.lineCount = 0;
  out.size = Vector2::zero();
  if (input.text.empty() || !atlas.available()) return;
  TextLayoutInput in = input;
  // Written as a negated comparison so that NaN is replaced as well as zero and negative values.
  if (!(in.pixelsPerUnit > 0.0f)) in.pixelsPerUnit = 1.0f;

  const FontAtlas::LineMetrics metrics = atlas.lineMetrics();
  static thread_local Pass pass;
  // Subtracting a descent below zero adds its depth. Metrics 0.9, -0.2 and 0.1 with spacing 1 give
  // 1.2, so a line of size 20 takes 24 units. Negative spacing counts as 0.
  pass.lineRatio = (metrics.ascent - metrics.descent + metrics.lineGap) * std::max(in.lineSpacing, 0.0f);

  int size = in.fontSize;
  if (in.bestFit) {
    // Fitting is monotone in the size, so the largest fitting size is found
    // by halving the range.
    int lo = std::max(1, std::min(in.minSize, in.maxSize));
    int hi = std::max(lo, in.maxSize);
    // The fallback when no size fits: the smallest allowed one. A minimum above the maximum
    // narrows the range to the maximum alone.
    size = lo;
    while (lo <= hi) {
      // For 10 to 40 the first try is 25; if it fits the range becomes 26 to 40 and 33 is next,
      // otherwise it becomes 10 to 24.
      const int mid = lo + (hi - lo) / 2;
      run(atlas, in, static_cast<float>(mid), pass);
      if (pass.fits(in)) {
        size = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  if (size <= 0) return;
  // Needed after best fit too, because the last size tried may have been one that did not fit and
  // its lines are still in `pass`.
  run(atlas, in, static_cast<float>(size), pass);
  out.fontSize = size;

  // Lines that do not fit the height are dropped (the first always stays).
  size_t shown = pass.lines.size();
  float height = pass.height();
  if (in.verticalOverflow == VerticalWrapMode::Truncate) {
    float h = 0.0f;
    shown = 0;
    for (const Line& l : pass.lines) {
      if (shown > 0 && h + pass.lineHeight(l) > in.rect.height + kFitSlack) break;
      h += pass.lineHeight(l);
      ++shown;
    }
    // Alignment must use the height of the lines kept, or dropped lines would push the rest out of
    // place.
    height = h;
  }
  out.lineCount = static_cast<int>(shown);

  const int a = static_cast<int>(in.alignment);
  // The anchor's number counts along the rows: 5 gives column 2 and row 1, middle right.
  const int column = a % 3;  // left, centre, right
  const int row = a / 3;     // upper, middle, lower
  float top = in.rect.yMax();
  // For a rect from 0 to 100 and text 40 high, the top is 50 + 20 = 70. Text taller than the rect
  // spills over equally above and below.
  if (row == 1) top = in.rect.y + in.rect.height * 0.5f + height * 0.5f;
  if (row == 2) top = in.rect.yMin() + height;

  float widest = 0.0f;
  for (size_t li = 0; li < shown; ++li) {
    const Line& l = pass.lines[li];
    widest = std::max(widest, l.width);
    float x = in.rect.xMin();
    if (column == 1) x = in.rect.x + (in.rect.width - l.width) * 0.5f;
    if (column == 2) x = in.rect.xMax() - l.width;
    // The largest size on the line sets one baseline for all its characters, so mixed sizes stand
    // on the same line.
    const float baseline = top - l.size * metrics.ascent;
    for (size_t i = l.begin; i < l.end; ++i) {
      const Char& c = pass.chars[i];
      const int bake = bakeFor(c, in.pixelsPerUnit);
      const FontAtlas::Glyph g = atlas.GetGlyph(c.codepoint, bake, faceOf(c));
      // Glyphs with nothing to draw get no quad, but their advance still moves `x`.
      if (g.visible) {
        const float k = c.size / static_cast<float>(bake);
        TextQuad q;
        q.min = {x + g.x0 * k, baseline + g.y0 * k};
        q.max = {x + g.x1 * k, baseline + g.y1 * k};
        q.uvMin = {g.u0, g.v0};
        q.uvMax = {g.u1, g.v1};
        q.color = c.color * in.color;
        q.slant = c.italic ? kItalicSlant * (q.max.y - q.min.y) : 0.0f;
        out.quads.push_back(q);
      }
      x += c.advance;
    }
    top -= pass.lineHeight(l);
  }
  out.size = {widest, height};
}

}  // namespace engine
