/*
 * Ties a renderer's life to the scene's lists and tracks which materials it may change freely.
 * Enabling adds it to the RenderScene, and disabling or destroying it takes it out again.
 * materials_ and owned_ run in parallel, so every method that changes the length of one changes
 * the other. Access through material() or materials() clones a shared entry once and flags it.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderScene.h"

namespace engine {

// All owned_ flags start false because the pointers are now held by both renderers. slot_ and
// sequence_ are left at their defaults, so the copy starts unregistered.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      materials_(other.materials_),
      owned_(other.materials_.size(), false),
      lightmapIndex_(other.lightmapIndex_),
      realtimeLightmapIndex_(other.realtimeLightmapIndex_),
      lightmapScaleOffset_(other.lightmapScaleOffset_),
      realtimeLightmapScaleOffset_(other.realtimeLightmapScaleOffset_),
      probeAnchor_(other.probeAnchor_),
      lightProbeUsage_(other.lightProbeUsage_),
      shadowCastingMode_(other.shadowCastingMode_),
      receiveShadows_(other.receiveShadows_),
      sortingOrder_(other.sortingOrder_) {}

Renderer::~Renderer() {
  // A renderer can be destroyed while still listed. Find() may give null, in which case there is
  // no list to leave.
  if (slot_.registered())
    if (RenderScene* scene = RenderScene::Find()) scene->remove(this);
}

void Renderer::OnEnable() { RenderScene::Get().add(this); }

void Renderer::OnDisable() {
  if (RenderScene* scene = RenderScene::Find()) scene->remove(this);
}

Material* Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front().get(); }

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
    return;
  }
  materials_[0] = std::move(material);
  owned_[0] = false;
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

void Renderer::ownMaterial(size_t i) {
  // Null entries stay null, and a second call keeps the same copy, so earlier changes to it
  // survive.
  if (!materials_[i] || owned_[i]) return;
  auto copy = std::make_shared<Material>(*materials_[i]);
  copy->setName(materials_[i]->name() + " (Instance)");
  materials_[i] = std::move(copy);
  owned_[i] = true;
}

Material* Renderer::material() {
  if (materials_.empty() || !materials_[0]) return nullptr;
  ownMaterial(0);
  return materials_[0].get();
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
  setSharedMaterial(std::move(material));
  // setSharedMaterial() has just cleared the flag. Setting it again stops material() from cloning
  // what was handed over; a null entry stays unowned.
  owned_[0] = materials_[0] != nullptr;
}

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  out.reserve(materials_.size());
  for (size_t i = 0; i < materials_.size(); ++i) {
    ownMaterial(i);
    out.push_back(materials_[i].get());
  }
  return out;
}

// Taking absolute values of the matrix entries gives the tightest axis-aligned box around the
// transformed one. For example, a 90 degree turn about z takes extents (2, 1, 0) to (1, 2, 0).
Bounds Renderer::toWorld(const Matrix4x4& m, const Bounds& local) {
  Bounds b;
  b.center = m.MultiplyPoint3x4(local.center);
  for (int r = 0; r < 3; ++r)
    b.extents[r] = std::fabs(m.m(r, 0)) * local.extents.x + std::fabs(m.m(r, 1)) * local.extents.y +
                   std::fabs(m.m(r, 2)) * local.extents.z;
  return b;
}

Bounds Renderer::bounds() const { return toWorld(transform()->localToWorldMatrix(), localBounds()); }

bool Renderer::isVisible() const {
  if (!slot_.registered()) return false;
  const RenderScene* scene = RenderScene::Find();
  return scene && scene->seenByACamera(*this);
}

}  // namespace engine
