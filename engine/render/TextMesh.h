#pragma once
// Text placed in the 3D scene (a dashboard's digits), held by the object of
// the renderer that shows it. The renderers draw no glyphs of it yet; code
// reads and sets the text and tells a 3D-text object from a plain one.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class TextMesh : public Component {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  Color color() const { return color_; }
  void setColor(const Color& color) { color_ = color; }
  // Height of one line in world units.
  float characterSize() const { return characterSize_; }
  void setCharacterSize(float size) { characterSize_ = size; }

 private:
  std::string text_;
  Color color_ = Color::white();
  float characterSize_ = 1.0f;
};

}  // namespace engine
