#pragma once
// A crossing car of the road modules' side streets. It shuttles across the
// road at 15 m/s between x -40 and x 60 on two tracks 4.5 m apart, backs
// off (5 m/s net) while a traffic car or a bike is in its way, and is
// knocked off the road when a bike hits it: it gets a body of mass 50,
// flies off, and never drives again.
//
// x is the car's local x in its road module (module roots stand at x 0).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
struct Collision;
}

class IACarTransversal : public engine::MonoBehaviour {
 public:
  bool Knocked() const { return choco; }
  // Moving towards +x.
  bool Forward() const { return _forward; }

  // Something to stop for ahead: a traffic car or a bike on its ray.
  bool detectForwardCars();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void KnockAway();

  bool choco = false;  // knocked away
  bool _forward = false;
  engine::Ref<engine::BoxCollider> _box;
};
