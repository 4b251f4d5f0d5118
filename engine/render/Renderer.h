#pragma once
// Base of the components that draw something: the materials they draw with,
// baked-lighting data and light-probe settings. Enabled renderers on active
// objects are collected into each frame's draw lists.
//
// sharedMaterial(s) are the materials as authored, possibly shared with other
// renderers; material(s) give this renderer its own copies on first access,
// so a change made through them never reaches another object.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSlot.h"

namespace engine {

class Mesh;
class SpriteRenderer;

enum class LightProbeUsage { Off = 0, BlendProbes = 1, UseProxyVolume = 2, CustomProvided = 4 };
enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Renderer : public Component {
 public:
  Renderer() = default;
  // The copy shares the original's materials (its own copies included) as
  // shared materials and makes its own copies when it asks for material().
  Renderer(const Renderer& other);
  ~Renderer() override;

  // First material, or nullptr.
  Material* sharedMaterial() const;
  void setSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  // This renderer's own copy of the first material (made on first access),
  // or nullptr when it has none.
  Material* material();
  // Makes `material` this renderer's own first material (no copy is made).
  void setMaterial(std::shared_ptr<Material> material);
  // Own copies of every material.
  std::vector<Material*> materials();

  // What the draw lists draw: a mesh renderer's mesh, a sprite renderer
  // itself; none for other renderers.
  virtual const Mesh* meshToDraw() const { return nullptr; }
  virtual const SpriteRenderer* spriteToDraw() const { return nullptr; }

  // World-space box around what is drawn.
  Bounds bounds() const;
  // Whether a camera would draw it now: enabled on an active object, on one
  // of an enabled camera's culling layers, with its bounds at least partly
  // in that camera's view. Worked out on each call.
  bool isVisible() const;

  int lightmapIndex() const { return lightmapIndex_; }
  void setLightmapIndex(int index) { lightmapIndex_ = index; }
  int realtimeLightmapIndex() const { return realtimeLightmapIndex_; }
  void setRealtimeLightmapIndex(int index) { realtimeLightmapIndex_ = index; }
  // (scale x, scale y, offset x, offset y) into the lightmap.
  Vector4 lightmapScaleOffset() const { return lightmapScaleOffset_; }
  void setLightmapScaleOffset(const Vector4& v) { lightmapScaleOffset_ = v; }
  Vector4 realtimeLightmapScaleOffset() const { return realtimeLightmapScaleOffset_; }
  void setRealtimeLightmapScaleOffset(const Vector4& v) { realtimeLightmapScaleOffset_ = v; }

  // Where light probes are sampled; nullptr means the bounds centre.
  Transform* probeAnchor() const { return probeAnchor_.get(); }
  void setProbeAnchor(Transform* anchor) { probeAnchor_ = anchor; }
  LightProbeUsage lightProbeUsage() const { return lightProbeUsage_; }
  void setLightProbeUsage(LightProbeUsage u) { lightProbeUsage_ = u; }
  ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
  void setShadowCastingMode(ShadowCastingMode m) { shadowCastingMode_ = m; }
  bool receiveShadows() const { return receiveShadows_; }
  void setReceiveShadows(bool r) { receiveShadows_ = r; }

  // Order among renderers of the same render queue (higher draws later).
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Box in the object's local space; empty when nothing is drawn.
  virtual Bounds localBounds() const = 0;

 private:
  friend class RenderScene;
  // The world box around `local` placed by the affine matrix `m`.
  static Bounds toWorld(const Matrix4x4& m, const Bounds& local);
  // Swaps materials_[i] for this renderer's own copy unless it already is one.
  void ownMaterial(size_t i);

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;  // materials_[i] is this renderer's own copy
  int lightmapIndex_ = -1;
  int realtimeLightmapIndex_ = -1;
  Vector4 lightmapScaleOffset_{1.0f, 1.0f, 0.0f, 0.0f};
  Vector4 realtimeLightmapScaleOffset_{1.0f, 1.0f, 0.0f, 0.0f};
  Ref<Transform> probeAnchor_;
  LightProbeUsage lightProbeUsage_ = LightProbeUsage::BlendProbes;
  ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
  bool receiveShadows_ = true;
  int sortingOrder_ = 0;
  RenderSlot slot_;
  uint64_t sequence_ = 0;  // registration order, to keep sorting stable
};

}  // namespace engine
