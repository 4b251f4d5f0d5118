#pragma once
// The cross-promotion bubbles' own 2D physics, on unscaled time. Every
// m_TimeStep seconds (at most once a frame, the excess dropped) it finds the
// contacts among its registered objects with 2D ray casts, tells each
// detecting object when a contact begins, goes on and ends, and pulls ad
// bubbles that left the camera bounds back toward their parent's origin.
//
// The camera bounds hold a point by its x and y alone: the box is the flat
// visible area, so its zero depth never counts a bubble as outside.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "game/ads/crosspromotion/UnscaledCollision.h"

class UnscaledPhysicsObject;

class UnscaledPhysicsController : public engine::MonoBehaviour {
 public:
  UnscaledPhysicsController() = default;
  UnscaledPhysicsController(const UnscaledPhysicsController& other)
      : MonoBehaviour(other), m_TimeStep(other.m_TimeStep) {}

  // The scene's controller (searched for when none is cached), or none.
  static UnscaledPhysicsController* Instance();

  std::vector<UnscaledPhysicsObject*> physicsObjects() const;
  const std::vector<UnscaledCollision>& collisions() const { return m_Collisions; }
  const engine::Bounds& cameraBounds() const { return _cameraBounds; }
  void setCameraBounds(const engine::Bounds& bounds) { _cameraBounds = bounds; }
  bool initialized() const { return m_Initialized; }

  // Starts the steps afresh: no contacts (open ones end without a message).
  void Init();
  void AddPhysicsObject(UnscaledPhysicsObject* object);
  void RemovePhysicsObject(UnscaledPhysicsObject* object);

  // Whether the camera bounds hold the point, by x and y.
  bool BoundsHold(const engine::Vector3& point) const;
  // One frame of `dt` unscaled seconds: a step when the interval is reached.
  void Advance(float dt);

  void Update() override;
  void OnDestroy() override;

  // ---- authored ----
  float m_TimeStep = 0.02f;

 private:
  void Step();

  static engine::Ref<UnscaledPhysicsController> _Instance;
  float m_ElapsedTime = 0.0f;
  std::vector<engine::Ref<UnscaledPhysicsObject>> m_PhysicsObjects;
  std::vector<UnscaledCollision> m_Collisions;
  engine::Bounds _cameraBounds;
  bool m_Initialized = false;
};
