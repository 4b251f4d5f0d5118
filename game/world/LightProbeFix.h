#pragma once
// Light-probe lighting of a bike on a road built at run time: the bike's
// renderers sample the probes at an anchor that this component keeps in a
// fixed probe layout standing about 1000 m to the side of the road, moved
// along with the bike by the module it rides through (the module's entry
// trigger "RoadLPFix" with its RoadLightProbeFix). By day it also switches
// the bike's lamps as the module asks (on in tunnels).
//
// Sits beside the bike's collider. Until the first module's trigger is met
// the renderers use no probes and it looks for a trigger within 10 m each
// frame; afterwards moving the anchor is one bounds query per frame.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

class LightProbeFix : public engine::MonoBehaviour {
 public:
  static constexpr const char* kAnchorParents = "AnchorParents";
  static constexpr float kSearchRadius = 10.0f;
  static constexpr float kLayoutOffsetX = 1000.0f;  // metres from the road to the probe layout

  // ---- authored ----
  // Whose renderers are lit; empty means this object's own.
  std::vector<engine::Ref<engine::Transform>> _meshParents;

  engine::GameObject* LightProbeAnchor() const { return lightProbeAnchor.get(); }
  bool Initialized() const { return _initialized; }
  engine::Vector3 ShadowOffset() const { return shadowOffset; }

  void Initialize();
  // Moves the probe layout to the module of `trigger` (a "RoadLPFix"
  // collider with its RoadLightProbeFix).
  void SetAnchor(engine::Collider* trigger);

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnDestroy() override;

 private:
  engine::Collider* OwnCollider() const;
  void ForEachRenderer(const std::function<void(engine::Renderer&)>& action) const;

  engine::Ref<engine::GameObject> lightProbeAnchor;
  engine::Ref<engine::GameObject> anchorParents;
  engine::Vector3 shadowOffset;
  bool _initialized = false;
};
