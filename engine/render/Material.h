#pragma once
// A material: the name of the shader that draws it and named shader
// properties (colours, floats, vectors, textures with offset and scale).
// Materials are shared between renderers through shared_ptr; a renderer's
// material() makes a private copy on first access so that a change reaches
// only that renderer.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

class Material : public Object {
 public:
  // Drawn in the opaque pass unless a render queue is set.
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  explicit Material(std::string shaderName = "Standard");
  // A new material with the same name, shader and properties.
  Material(const Material& other);

  static std::shared_ptr<Material> Create(std::string shaderName, std::string name = {});

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& shaderName() const { return shaderName_; }
  void setShaderName(std::string name) { shaderName_ = std::move(name); }

  // The set queue, else kGeometryQueue. Set -1 to go back to the default.
  int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : kGeometryQueue; }
  void setRenderQueue(int queue) { renderQueue_ = queue; }

  // Colours and vectors share one slot per name (shaders see both as four
  // floats). Missing properties answer zero / clear / nullptr.
  void SetColor(std::string_view name, const Color& value) { SetColor(id(name), value); }
  void SetColor(int id, const Color& value);
  Color GetColor(std::string_view name) const { return GetColor(id(name)); }
  Color GetColor(int id) const;
  void SetVector(std::string_view name, const Vector4& value) { SetVector(id(name), value); }
  void SetVector(int id, const Vector4& value);
  Vector4 GetVector(std::string_view name) const { return GetVector(id(name)); }
  Vector4 GetVector(int id) const;
  void SetFloat(std::string_view name, float value) { SetFloat(id(name), value); }
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const { return GetFloat(id(name)); }
  float GetFloat(int id) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(id(name), std::move(texture));
  }
  void SetTexture(int id, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(id(name)); }
  std::shared_ptr<Texture> GetTexture(int id) const;
  // Offset and scale of a texture slot; (0, 0) and (1, 1) until set.
  void SetTextureOffset(std::string_view name, const Vector2& offset);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureScale(std::string_view name, const Vector2& scale);
  Vector2 GetTextureScale(std::string_view name) const;
  // Any property of any kind set under the name.
  bool HasProperty(std::string_view name) const { return HasProperty(id(name)); }
  bool HasProperty(int id) const;

  // "_Color" (white for a new material) and "_MainTex".
  Color color() const { return GetColor(kColorName); }
  void setColor(const Color& c) { SetColor(kColorName, c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTexName); }
  void setMainTexture(std::shared_ptr<Texture> t) { SetTexture(kMainTexName, std::move(t)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexName); }
  void setMainTextureOffset(const Vector2& o) { SetTextureOffset(kMainTexName, o); }
  Vector2 mainTextureScale() const { return GetTextureScale(kMainTexName); }
  void setMainTextureScale(const Vector2& s) { SetTextureScale(kMainTexName, s); }

  // Copies every property of `other` (not its name or shader).
  void CopyPropertiesFromMaterial(const Material& other);

  // Grows with every change, so a backend knows when to upload again.
  uint64_t version() const { return version_; }

  // For backends: every property in the order first set.
  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vector2 offset{0.0f, 0.0f};
    Vector2 scale{1.0f, 1.0f};
  };
  struct Property {
    int id = 0;
    std::variant<float, Vector4, TextureSlot> value;
  };
  const std::vector<Property>& properties() const { return properties_; }

  static constexpr std::string_view kColorName = "_Color";
  static constexpr std::string_view kMainTexName = "_MainTex";

 private:
  static int id(std::string_view name);
  Property* find(int id);
  const Property* find(int id) const;
  TextureSlot& slot(int id);

  std::string name_;
  std::string shaderName_;
  int renderQueue_ = -1;
  std::vector<Property> properties_;
  uint64_t version_ = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
