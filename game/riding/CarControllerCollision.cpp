// The bike's crash rules: contact notices of the player's bike, and the
// sweep every racing bike makes along its last movement.
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/eGameMode.h"
#include "game/race/Game.h"
#include "game/riding/BikeSoundController.h"
#include "game/riding/CarController.h"
#include "game/world/IACarController.h"

using namespace engine;

namespace {

constexpr const char* kCarTag = "IACarCollider";
constexpr const char* kRaceBikeTag = "IACarRace";
constexpr const char* kRoadTag = "Road";
constexpr float kSweepRadius = 0.25f;
constexpr float kContactSlowDown = 0.9f;  // a race bike or road part takes 10 % of the speed
// Stands in for CollisionMinVelocity() when the bike has no Game to ask.
constexpr int kDefaultCollisionMinVelocity = 80;

// The tag of the touched collider's object, or of the body behind it.
bool Touched(const Collision& contact, std::string_view tag) {
  // The collider and contact.gameObject can each be null and can be different objects with
  // different tags, so a match on either one is enough.
  if (contact.collider && contact.collider->gameObject()->CompareTag(tag)) return true;
  return contact.gameObject && contact.gameObject->CompareTag(tag);
}

}  // namespace

// Answers false without a Game, so a bike that has none follows the rules under which a car can
// crash it.
bool CarController::RaceMode() const {
  const ::Game* game = _game.get();
  return game && game->GameModeConfig().Game == eGameMode::Race;
}

void CarController::PlayCrashSound() {
  if (BikeSoundController* sound = _SoundController.get()) sound->playCrashSound();
}

void CarController::OnCollisionEnter(const engine::Collision& collision) {
  // Computer bikes ignore contact notices; they can still crash through CheckColision(), which
  // makes no such test.
  if (_inGame && !_isIA) Collision(collision);
}

void CarController::Collision(const engine::Collision& contact) {
  if (Touched(contact, kCarTag) || Touched(contact, kRaceBikeTag)) {
    const engine::Collider* other = contact.collider;
    // The component decides, not the tag: a collider tagged as a car but with no IACarController
    // on it or above it is handled like a bike and only costs speed.
    IACarController* car = other ? other->GetComponentInParent<IACarController>() : nullptr;
    if (car) {
      CollisionIACar(car, contact);
    } else {
      CollisionIAMoto();
    }
    PlayCrashSound();
    CollisionVelocityKPH = speedometer.KPH;
  } else if (Touched(contact, kRoadTag)) {
    CollisionRoad();
    CollisionVelocityKPH = speedometer.KPH;
  }
}

// Decides whether touching a car ends in a crash. When getForward() is true, the bike must exceed
// the minimum speed and the car must lie at a larger z: with a minimum of 80, 80 KPH does not
// crash and 81 does. When it is false, neither speed nor position matters. Without a contact point
// the normal is zero, so there is no push and no exemption for brushing.
void CarController::CollisionIACar(IACarController* car, const engine::Collision& contact) {
  const float kph = speedometer.KPH;
  const Vector3 n = contact.contactCount() > 0 ? contact.GetContact(0).normal : Vector3::zero();
  // A normal of (0.9, 0, 0.1) is sideways; (0.6, 0, 0.6) is not, so that contact goes on to the
  // speed test even without steering.
  const bool sideways = std::fabs(n.x) > 0.5f && std::fabs(n.z) < 0.5f;
  engine::Rigidbody* body = _rigidbody.get();
  // Hit from behind: a small push forward.
  if (body && std::fabs(n.x) < std::fabs(n.z) && n.z > 0.0f) body->setVelocity(body->velocity() + Vector3::forward());
  // Brushing a car's side without steering into it is harmless.
  if (sideways && inputer.horizontal == 0.0f) return;
  if (car->getForward()) {
    const ::Game* game = _game.get();
    const int minKph = game ? game->CollisionMinVelocity() : kDefaultCollisionMinVelocity;
    const bool rearEnd = car->transform()->position().z > transform()->position().z;
    if (!(std::fabs(kph) > static_cast<float>(minKph) && rearEnd)) return;
  }
  if (!_collided && !RaceMode()) colliderAction(car);
}

void CarController::CollisionIAMoto() {
  if (engine::Rigidbody* body = _rigidbody.get()) body->setVelocity(body->velocity() * kContactSlowDown);
}

void CarController::CollisionRoad() {
  if (engine::Rigidbody* body = _rigidbody.get()) body->setVelocity(body->velocity() * kContactSlowDown);
}

void CarController::CheckColision() {
  engine::Rigidbody* body = _rigidbody.get();
  if (!body) return;
  const Vector3 position = body->position();
  const Vector3 movement = position - previousPosition;
  const float length = movement.magnitude();
  if (length > 0.0f) {
    // Triggers (the overtake volume, road gates) and the bike's own parts
    // are looked past, so the nearest thing met is what the bike runs into.
    std::array<RaycastHit, 8> hits;
    // The cast starts at the present position, raised and moved ahead by one unit, and reaches as
    // far as the last movement was long, so a faster bike looks further ahead.
    const Vector3 origin = transform()->position() + Vector3::up() + Vector3::forward();
    const int count = Physics::SphereCastNonAlloc(origin, kSweepRadius, movement, hits, length,
                                                  Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore);
    const Transform* self = transform();
    for (int i = 0; i < count; ++i) {
      const engine::Collider* other = hits[static_cast<size_t>(i)].collider;
      if (other->transform()->IsChildOf(self)) continue;
      if (other->gameObject()->CompareTag(kCarTag)) {
        // In race mode, or once crashed, a car only stops the bike; colliderAction() runs for the
        // first crash outside race mode.
        if (_collided || RaceMode()) {
          body->setVelocity(Vector3::zero());
        } else if (IACarController* car = other->GetComponentInParent<IACarController>()) {
          colliderAction(car);
          PlayCrashSound();
        }
      }
      // The first hit that is not part of the bike ends the search, whatever its tag.
      break;
    }
  }
  // Stored even when nothing was hit or the bike stood still, because the next call measures its
  // movement from here.
  previousPosition = body->position();
}

// Both crash paths end here. Setting _collided keeps them from crashing the bike a second time,
// and freezing every constraint holds the body where it was hit.
void CarController::colliderAction(IACarController* car) {
  car->setCollision();
  if (!car->getPlayerCarCollision()) car->setPlayerCarCollision();
  _collided = true;
  ChangeModel(false);
  if (engine::Rigidbody* body = _rigidbody.get()) body->setConstraints(RigidbodyConstraints::FreezeAll);
}
