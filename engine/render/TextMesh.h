#pragma once
// Text placed in the 3D scene (a dashboard's digits). The text lies in the
// object's x-y plane, reading along +x with its lines going down -y,
// centred on the object; each line is characterSize world units high. The
// font material's colour tints it (with the text colour) and its render
// queue places it in the drawing order (5000 draws over the scene). The
// OpenGL backend draws it with the UI's glyph atlas; the null backend only
// lists it.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/RenderSlot.h"

namespace engine {

class Material;

class TextMesh : public Component {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  Color color() const { return color_; }
  void setColor(const Color& color) { color_ = color; }
  // Height of one line in world units.
  float characterSize() const { return characterSize_; }
  void setCharacterSize(float size) { characterSize_ = size; }
  // The material the glyphs draw with; a new text mesh has its own.
  Material* fontMaterial() const { return fontMaterial_.get(); }
  const std::shared_ptr<Material>& fontMaterialPtr() const { return fontMaterial_; }
  void setFontMaterial(std::shared_ptr<Material> material) { fontMaterial_ = std::move(material); }

  TextMesh();
  TextMesh(const TextMesh& other);
  ~TextMesh() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderScene;
  RenderSlot slot_;
  std::shared_ptr<Material> fontMaterial_;
  std::string text_;
  Color color_ = Color::white();
  float characterSize_ = 1.0f;
};

}  // namespace engine
