/*
 * Stores shader properties in one list, searched from the front by integer id; the overloads
 * taking a name turn it into an id first. Each id has one entry, whose variant holds the kind set
 * last, so a float written over a texture replaces it, and a getter for another kind then answers
 * its default. The property setters raise the version even when the new value equals the old.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace engine {

Material::Material(std::string shaderName) : shaderName_(std::move(shaderName)) {
  SetColor(kColorName, Color::white());
}

// The version is not copied, so the copy counts its own changes from 0. Textures stay shared with
// the original.
Material::Material(const Material& other)
    : Object(other),
      name_(other.name_),
      shaderName_(other.shaderName_),
      renderQueue_(other.renderQueue_),
      properties_(other.properties_) {}

std::shared_ptr<Material> Material::Create(std::string shaderName, std::string name) {
  auto m = std::make_shared<Material>(std::move(shaderName));
  m->setName(std::move(name));
  return m;
}

int Material::id(std::string_view name) { return Shader::PropertyToID(name); }

// The result points into the vector, so use it before anything is added: a push_back may move the
// entries.
Material::Property* Material::find(int id) {
  for (auto& p : properties_)
    if (p.id == id) return &p;
  return nullptr;
}

const Material::Property* Material::find(int id) const {
  for (const auto& p : properties_)
    if (p.id == id) return &p;
  return nullptr;
}

// Finds or makes the texture entry for an id. A float or vector found there gives way to an empty
// slot, so offset and scale can be set before the texture is.
Material::TextureSlot& Material::slot(int id) {
  Property* p = find(id);
  if (!p) {
    properties_.push_back({id, TextureSlot{}});
    p = &properties_.back();
  } else if (!std::holds_alternative<TextureSlot>(p->value)) {
    p->value = TextureSlot{};
  }
  return std::get<TextureSlot>(p->value);
}

void Material::SetVector(int id, const Vector4& value) {
  ++version_;
  if (Property* p = find(id)) {
    p->value = value;
    return;
  }
  properties_.push_back({id, value});
}

Vector4 Material::GetVector(int id) const {
  if (const Property* p = find(id))
    if (const auto* v = std::get_if<Vector4>(&p->value)) return *v;
  return Vector4::zero();
}

void Material::SetColor(int id, const Color& c) { SetVector(id, Vector4{c.r, c.g, c.b, c.a}); }

Color Material::GetColor(int id) const {
  if (const Property* p = find(id))
    if (const auto* v = std::get_if<Vector4>(&p->value)) return {v->x, v->y, v->z, v->w};
  return Color::clear();
}

void Material::SetFloat(int id, float value) {
  ++version_;
  if (Property* p = find(id)) {
    p->value = value;
    return;
  }
  properties_.push_back({id, value});
}

float Material::GetFloat(int id) const {
  if (const Property* p = find(id))
    if (const auto* f = std::get_if<float>(&p->value)) return *f;
  return 0.0f;
}

void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
  ++version_;
  // An offset or scale set earlier stays with the new texture.
  slot(id).texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
  if (const Property* p = find(id))
    if (const auto* t = std::get_if<TextureSlot>(&p->value)) return t->texture;
  return nullptr;
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
  ++version_;
  slot(id(name)).offset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  if (const Property* p = find(id(name)))
    if (const auto* t = std::get_if<TextureSlot>(&p->value)) return t->offset;
  return Vector2::zero();
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
  ++version_;
  slot(id(name)).scale = scale;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  if (const Property* p = find(id(name)))
    if (const auto* t = std::get_if<TextureSlot>(&p->value)) return t->scale;
  // An unset scale is one, not zero, which would shrink the texture coordinates to a point.
  return Vector2::one();
}

bool Material::HasProperty(int id) const { return find(id) != nullptr; }

void Material::CopyPropertiesFromMaterial(const Material& other) {
  if (&other == this) return;
  ++version_;
  // Replaces the whole list, so properties that only this material had are gone afterwards.
  properties_ = other.properties_;
  renderQueue_ = other.renderQueue_;
}

}  // namespace engine
