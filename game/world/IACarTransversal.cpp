/*
 * Drives a crossing car back and forth: each Update looks ahead, backs off if needed, turns at
 * either end and drives on. Movement follows the car's own z axis while the look-ahead ray follows
 * _forward, so both are reversed together at each turn, and Start takes the car to be heading
 * towards -x. A collision with a bike or a traffic car sets choco, which ends both driving and
 * further collision handling.
 */
#include "game/world/IACarTransversal.h"

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float kCrossingSpeed = 15.0f;  // m/s
constexpr float kBackOffSpeed = 10.0f;   // m/s taken off while something is in the way
constexpr float kTurnBelowX = -40.0f;
constexpr float kTurnAboveX = 60.0f;
constexpr float kTrackStepX = 5.0f;
constexpr float kTrackStepZ = 4.5f;
constexpr float kRayHeight = 0.5f;
constexpr float kRayReach = 18.0f;  // beyond the car's own length
constexpr float kKnockedMass = 50.0f;

constexpr std::string_view kCarTag = "IACarCollider";
constexpr std::string_view kBikeTag = "MotoCollider";

bool Tagged(const GameObject* go, std::string_view tag) { return go && go->CompareTag(tag); }

// One buffer serves all crossing cars, so its contents hold only until the next detectForwardCars
// call.
std::vector<RaycastHit>& RayHits() {
  static std::vector<RaycastHit> hits;
  return hits;
}

}  // namespace

void IACarTransversal::Awake() { _box = GetComponent<BoxCollider>(); }

void IACarTransversal::Start() { _forward = false; }

bool IACarTransversal::detectForwardCars() {
  const Vector3 p = transform()->position();
  // Measured from the car's position: a box 4 m long gives a ray of 22 m.
  const float length = (_box.get() ? _box->size().z : 0.0f) + kRayReach;
  std::vector<RaycastHit>& hits = RayHits();
  Physics::RaycastNonAlloc({p.x, kRayHeight, p.z}, _forward ? Vector3::right() : Vector3::left(), hits, length);
  for (const RaycastHit& hit : hits) {
    const GameObject* other = hit.gameObject();
    // The ray starts at the car's own position, so its own collider may be among the hits.
    if (other == gameObject()) continue;
    if (Tagged(other, kCarTag) || Tagged(other, kBikeTag)) return true;
  }
  return false;
}

void IACarTransversal::Update() {
  // A knocked-away car is left to its body: it never drives or backs off
  // again.
  if (choco) return;
  const float dt = Time::deltaTime();
  Transform* t = transform();
  if (detectForwardCars()) t->Translate({0.0f, 0.0f, -kBackOffSpeed * dt}, Space::Self);
  const float x = t->localPosition().x;
  if (x < kTurnBelowX) {
    _forward = true;
    t->Rotate({0.0f, 180.0f, 0.0f}, Space::World);
    // The step back inside the limit keeps the next frame from turning again: x -40.2 becomes
    // -35.2. The z shift changes track, and the turn at the other end undoes it.
    t->setLocalPosition(t->localPosition() + Vector3{kTrackStepX, 0.0f, -kTrackStepZ});
  }
  // x is read afresh, since the turn above may have moved the car.
  if (t->localPosition().x > kTurnAboveX) {
    _forward = false;
    t->Rotate({0.0f, 180.0f, 0.0f}, Space::World);
    t->setLocalPosition(t->localPosition() + Vector3{-kTrackStepX, 0.0f, kTrackStepZ});
    return;
  }
  t->Translate({0.0f, 0.0f, kCrossingSpeed * dt}, Space::Self);
}

void IACarTransversal::KnockAway() {
  choco = true;
  if (!GetComponent<Rigidbody>()) gameObject()->AddComponent<Rigidbody>()->setMass(kKnockedMass);
}

void IACarTransversal::OnCollisionEnter(const Collision& collision) {
  // A later hit must not replace the velocity given by the first.
  if (choco) return;
  const GameObject* touched = collision.collider ? collision.collider->gameObject() : nullptr;
  // The tag may be on the collider's own object or on the object the collision reports, so both
  // are asked.
  if (Tagged(touched, kBikeTag) || Tagged(collision.gameObject, kBikeTag)) {
    KnockAway();
    // The bike's forward speed as it hit, from the velocities before the
    // step (the contact has already slowed the bike).
    const Transform* bike = collision.transform;
    const float v = bike ? Vector3::Dot(collision.relativeVelocity, bike->forward()) : 0.0f;
    // The body may have been added just now by KnockAway, so it is fetched after that call. A
    // speed of 20 gives 40 upwards and 40 along world +z, whatever the bike's heading.
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->setVelocity({0.0f, 2.0f * v, 2.0f * v});
  } else if (Tagged(touched, kCarTag) || Tagged(collision.gameObject, kCarTag)) {
    KnockAway();
  }
}
