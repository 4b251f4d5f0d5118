/*
 * Points the bike's renderers at one anchor object and keeps that object moving with the bike.
 * Awake builds the anchor with probes off. The first entry trigger met, found by the search in
 * Update or reported by OnTriggerEnter, turns probe blending on; later triggers replace the offset
 * and may switch the lamps. From then on Update only adds the stored offset to the collider's
 * centre.
 */
#include "game/world/LightProbeFix.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/race/Game.h"
#include "game/riding/CarLights.h"
#include "game/world/RoadLightProbeFix.h"

using namespace engine;

namespace {

bool IsEntryTrigger(const Collider* collider) {
  return collider && collider->gameObject()->CompareTag(RoadLightProbeFix::kTag);
}

}  // namespace

void LightProbeFix::Awake() { Initialize(); }

Collider* LightProbeFix::OwnCollider() const { return GetComponent<Collider>(); }

void LightProbeFix::ForEachRenderer(const std::function<void(Renderer&)>& action) const {
  for (const Ref<Transform>& parent : _meshParents)
    if (Transform* t = parent.get())
      for (Renderer* renderer : t->gameObject()->GetComponentsInChildren<Renderer>(true)) action(*renderer);
}

void LightProbeFix::Initialize() {
  // Calling this again returns to the searching state: the old anchor is destroyed and the next
  // trigger must turn the probes on again.
  _initialized = false;
  GameObject* parents = GameObject::Find(kAnchorParents);
  if (!parents) parents = GameObject::Create(kAnchorParents);
  anchorParents = parents;
  // Keeps the list non-empty, which the front() call below relies on.
  if (_meshParents.empty()) _meshParents.push_back(transform());

  if (GameObject* old = lightProbeAnchor.get()) Destroy(old);
  const Transform* first = _meshParents.front().get();
  const std::string name = (first ? first->gameObject()->name() : gameObject()->name()) + " LightProbeAnchor";
  GameObject* anchor = GameObject::Create(name, parents->transform());
  const Collider* own = OwnCollider();
  anchor->transform()->setPosition(own ? own->bounds().center : transform()->position());
  lightProbeAnchor = anchor;
  ForEachRenderer([anchor](Renderer& r) {
    r.setLightProbeUsage(LightProbeUsage::Off);
    r.setProbeAnchor(anchor->transform());
  });
}

void LightProbeFix::SetAnchor(Collider* trigger) {
  const RoadLightProbeFix* module = trigger ? trigger->GetComponent<RoadLightProbeFix>() : nullptr;
  if (!module) return;
  GameObject* anchor = lightProbeAnchor.get();
  // Renderers are touched only at the first trigger; they keep following the same anchor object,
  // so later modules need just a new offset.
  if (!_initialized) {
    _initialized = true;
    ForEachRenderer([anchor](Renderer& r) {
      r.setLightProbeUsage(LightProbeUsage::BlendProbes);
      r.setProbeAnchor(anchor ? anchor->transform() : nullptr);
    });
  }
  const Collider* own = OwnCollider();
  const Vector3 centre = own ? own->bounds().center : transform()->position();
  // Subtracting the trigger's near edge turns road z into distance within the module: with the
  // edge at 500, a module offset of 30 and the bike at 520, the anchor's z becomes 520 + 30 - 500
  // = 50. The y of 0 keeps the anchor at the bike's height.
  shadowOffset = {centre.x + module->shadowOffset.x + kLayoutOffsetX, 0.0f,
                  module->shadowOffset.z - trigger->bounds().min().z};
  const Game* game = Game::Instance();
  if (game && !game->NightMode())
    if (CarLights* lights = GetComponentInParent<CarLights>()) lights->SwitchLightState(module->TurnLightsOn());
}

void LightProbeFix::Update() {
  if (_initialized) {
    if (GameObject* anchor = lightProbeAnchor.get()) {
      const Collider* own = OwnCollider();
      const Vector3 centre = own ? own->bounds().center : transform()->position();
      anchor->transform()->setPosition(centre + shadowOffset);
    }
    return;
  }
  if (!Game::Instance()) return;
  // Collide makes the query report trigger colliders too. With several entries in reach, the last
  // one applied sets the offset.
  for (Collider* near : Physics::OverlapSphere(transform()->position(), kSearchRadius, Physics::AllLayers,
                                               QueryTriggerInteraction::Collide))
    if (IsEntryTrigger(near)) SetAnchor(near);
}

void LightProbeFix::OnTriggerEnter(Collider* other) {
  if (IsEntryTrigger(other) && Game::Instance()) SetAnchor(other);
}

void LightProbeFix::OnDestroy() {
  if (GameObject* anchor = lightProbeAnchor.get()) Destroy(anchor);
}
