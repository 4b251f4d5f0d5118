/*
 * Holds a label's settings as plain values. The setters store what they are given without checking
 * ranges, measuring the text or notifying anyone, and the getters hand the same values back.
 */
#pragma once
// A text label. Fonts are named (the drawing backend resolves the name; ""
// means its default font); the text itself is UTF-8.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
// Listed row by row from the top and left to right within a row, so value / 3 is the row and value
// % 3 the column: MiddleRight is 5, which is row 1, column 2.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
 public:
  // The colour member is inherited, so it can't go in this constructor's initialiser list and is
  // assigned in the body. 50 / 255 is about 0.2, a dark grey.
  Text() { color_ = Color{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f}; }
  Text(const Text&) = default;

  const std::string& text() const { return text_; }
  // Taken by value and moved, so a temporary string is passed on without copying its characters.
  void setText(std::string text) { text_ = std::move(text); }
  const std::string& font() const { return font_; }
  void setFont(std::string name) { font_ = std::move(name); }
  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { fontSize_ = size; }
  FontStyle fontStyle() const { return fontStyle_; }
  void setFontStyle(FontStyle style) { fontStyle_ = style; }
  // Best fit shrinks or grows the size within [min, max] to fit the rect.
  bool resizeTextForBestFit() const { return bestFit_; }
  void setResizeTextForBestFit(bool on) { bestFit_ = on; }
  int resizeTextMinSize() const { return minSize_; }
  // Neither limit is checked against the other, so the two can be set in any order; the caller
  // keeps the minimum at or below the maximum.
  void setResizeTextMinSize(int size) { minSize_ = size; }
  int resizeTextMaxSize() const { return maxSize_; }
  void setResizeTextMaxSize(int size) { maxSize_ = size; }
  bool supportRichText() const { return richText_; }
  void setSupportRichText(bool on) { richText_ = on; }
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor a) { alignment_ = a; }
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void setHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; }
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void setVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; }
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float s) { lineSpacing_ = s; }

 private:
  std::string text_;
  std::string font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;
  bool richText_ = true;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1.0f;
};

}  // namespace engine
