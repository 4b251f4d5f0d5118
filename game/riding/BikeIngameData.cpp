/*
 * Turns the player's speed, position and crashes into game events, checked once a frame after Init
 * has set the starting point and switched it on.
 */
#include "game/riding/BikeIngameData.h"

#include "engine/core/Time.h"
#include "game/core/GameMessenger.h"
#include "game/race/Game.h"
#include "game/riding/CarController.h"

using namespace engine;

namespace {
constexpr float kDistanceStep = 10.0f;  // metres per report
constexpr float kHighSpeedKph = 120.0f;
constexpr float kExtremeCrashKph = 150.0f;
}  // namespace

void BikeIngameData::Init() {
  _CarController = GetComponent<CarController>();
  // Distance counts forward along z from this point, so sideways movement adds nothing.
  _lastdistance = transform()->position().z;
  _highspeedTimer = 0.0f;
  _active = true;
  const Game* game = Game::Instance();
  _Twoway = game && game->GameModeConfig().Game == eGameMode::TwoWay;
}

void BikeIngameData::Update() {
  CarController* bike = _CarController.get();
  if (!_active || !bike || !bike->InGame() || bike->IsIA()) return;
  const float dt = Time::deltaTime();
  const Vector3 position = transform()->position();
  if (position.z - _lastdistance > kDistanceStep) {
    GameMessenger::Broadcast(GameMessageType::distancemts, static_cast<int>(kDistanceStep));
    _lastdistance = position.z;  // metres beyond the step are not carried over
  }
  if (bike->Speedometer().KPH > kHighSpeedKph) {
    _highspeedTimer += dt;
    if (_highspeedTimer > 1.0f) {
      GameMessenger::Broadcast(GameMessageType::highspeedseconds, 1);
      // Subtracting keeps the remainder: 1.02 s reports one second and leaves 0.02.
      _highspeedTimer -= 1.0f;
    }
    // Nested in the high-speed check, so oncoming time counts only above that speed too; negative
    // x is the oncoming side.
    if (_Twoway && position.x < 0.0f) {
      _badDirectionTimer += dt;
      if (_badDirectionTimer > 1.0f) {
        GameMessenger::Broadcast(GameMessageType::baddirectionseconds, 1);
        _badDirectionTimer -= 1.0f;
      }
    }
  }
  if (bike->Collided() && bike->CollisionVelocityKPH > kExtremeCrashKph) {
    // Clearing the speed is what limits the event to one per crash, as Collided may stay true for
    // further frames.
    bike->CollisionVelocityKPH = 0.0f;
    GameMessenger::Broadcast(GameMessageType::extremedie);
  }
}
