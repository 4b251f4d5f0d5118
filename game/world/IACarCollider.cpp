/*
 * Ties a car's capsule to the rest of the car: contacts go up to the damage component, the size is
 * worked out from the capsule, and one helper switches the colliders for both placing and parking.
 */
#include "game/world/IACarCollider.h"

#include "engine/core/GameObject.h"
#include "game/riding/CarDamage.h"

#include "engine/core/GameObject.h"

using namespace engine;

void IACarCollider::Awake() { _collider = Collider.get(); }

void IACarCollider::OnCollisionEnter(const engine::Collision& collision) {
  if (CarDamage* damage = GetComponentInParent<CarDamage>()) damage->OnCollisionEnter(collision);
}

Vector3 IACarCollider::GetSize() const {
  // The authored reference serves until Awake has filled the cached one.
  const CapsuleCollider* capsule = _collider.get() ? _collider.get() : Collider.get();
  if (!capsule) return Vector3::zero();
  const float diameter = 2.0f * capsule->radius();
  // Radius 1 and height 4 give {2, 2, 4}.
  return {diameter, diameter, capsule->height()};
}

void IACarCollider::Init() { SetCollidersEnabled(true); }

void IACarCollider::DisableColliders() { SetCollidersEnabled(false); }

void IACarCollider::SetCollidersEnabled(bool enabled) {
  for (const auto& component : gameObject()->components())
    if (auto* collider = dynamic_cast<engine::Collider*>(component.get())) collider->setEnabled(enabled);
}
