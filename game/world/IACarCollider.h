#pragma once
// The collider child of a traffic car: its capsule, laid along z, tagged
// "IACarCollider" (the bike's crash rules and the cars' rays look for the
// tag). The car switches its colliders on when it is placed on the road
// and off when it goes back to the pool.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"

class IACarCollider : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::CapsuleCollider> Collider;  // authored

  // (2 x radius, 2 x radius, height): the car's width, height and length;
  // zero without a capsule.
  engine::Vector3 GetSize() const;
  // Switches every collider of this object on.
  void Init();
  void DisableColliders();

  void Awake() override;
  // The car has no body of its own, so its contacts arrive here; they are
  // the car's, and its damage (CarDamage on the car) hears of them.
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void SetCollidersEnabled(bool enabled);

  engine::Ref<engine::CapsuleCollider> _collider;
};
