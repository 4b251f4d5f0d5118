#pragma once
// The look of a text for one language: colour, font and size, style, best
// fit and its range, rich text, alignment, overflow modes, line spacing and
// whether it catches touches. (The toolkit's texts have no material of
// their own, so none is kept.)
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "game/ui/localisation/AComponentLanguageSetting.h"

class TextLanguageSetting : public AComponentLanguageSetting<engine::Text> {
 public:
  engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
  bool raycastTarget = false;
  std::string font;
  int fontSize = 0;
  engine::FontStyle fontStyle = engine::FontStyle::Normal;
  bool bestFit = false;
  int minSize = 0;
  int maxSize = 0;
  bool richText = false;
  engine::TextAnchor textAnchor = engine::TextAnchor::UpperLeft;
  engine::HorizontalWrapMode horizontalWrapMode = engine::HorizontalWrapMode::Wrap;
  engine::VerticalWrapMode verticalWrapMode = engine::VerticalWrapMode::Truncate;
  float lineSpacing = 0.0f;

  void Setting(const engine::Text& text) override;
  void SetObject(engine::Text& text) const override;
  // Colours equal when their RGBA squared distance is below 1e-10; line
  // spacings must be exactly equal.
  bool Equals(const AComponentLanguageSetting<engine::Text>& other) const override;
};
