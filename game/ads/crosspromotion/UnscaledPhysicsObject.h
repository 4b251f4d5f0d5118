#pragma once
// A body of the cross-promotion bubbles' own 2D physics, which runs on
// unscaled time so it moves while the game is paused. Every frame it damps
// its velocity by the fraction of a second the frame lasted and moves by it.
// A frame of a second or more stops it (the damping never reverses it).
//
// It registers with the scene's UnscaledPhysicsController when it first runs
// and leaves when destroyed; SetCollisionDisabled takes it out of (or puts
// it back into) the contact tests meanwhile.
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "game/ads/crosspromotion/UnscaledCollision.h"

class UnscaledPhysicsObject : public engine::MonoBehaviour {
 public:
  static constexpr const char* kEnterMessage = "OnUnscaledCollisionEnter";
  static constexpr const char* kStayMessage = "OnUnscaledCollisionStay";
  static constexpr const char* kExitMessage = "OnUnscaledCollisionExit";

  UnscaledPhysicsObject() = default;
  UnscaledPhysicsObject(const UnscaledPhysicsObject& other) : MonoBehaviour(other) {}

  engine::Vector3 velocity() const { return m_Velocity; }
  void setVelocity(const engine::Vector3& v) { m_Velocity = v; }
  // The 2D collider on this object (looked up once, again if it went).
  engine::Collider2D* collider();
  // That collider when it is exactly a circle, else none.
  engine::CircleCollider2D* circleCollider();

  void SetCollisionDisabled(bool disabled);
  // The contacts this object detects against `all` (only circles detect).
  std::vector<UnscaledCollision> CheckCollision(const std::vector<UnscaledPhysicsObject*>& all);
  std::vector<UnscaledCollision> CheckCollision2D(const std::vector<UnscaledPhysicsObject*>& all);

  void SendUnscaledCollisionEnter(const UnscaledCollision& c) { Send(kEnterMessage, c); }
  void SendUnscaledCollisionStay(const UnscaledCollision& c) { Send(kStayMessage, c); }
  void SendUnscaledCollisionExit(const UnscaledCollision& c) { Send(kExitMessage, c); }

  // One frame's motion over `dt` unscaled seconds.
  void Integrate(float dt);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Send(std::string_view message, const UnscaledCollision& c);

  engine::Vector3 m_Velocity;
  engine::Ref<engine::Collider2D> m_Collider;
};
