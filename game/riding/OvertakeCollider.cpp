/*
 * Start caches the game mode and the player's controller; each trigger exit is then filtered by
 * tag, last car and crash state before messages go out.
 */
#include "game/riding/OvertakeCollider.h"

#include "engine/physics/Collider.h"
#include "game/core/GameMessenger.h"
#include "game/race/Game.h"
#include "game/riding/CarController.h"
#include "game/world/IACarController.h"

using namespace engine;

namespace {
constexpr float kOvertakeKph = 100.0f;
}  // namespace

void OvertakeCollider::Start() {
  if (const Game* game = Game::Instance()) {
    _gamemode = game->GameModeConfig().Game;
    _carcontroller = game->getPlayerBikeController();
  }
}

void OvertakeCollider::OnTriggerExit(Collider* other) {
  if (_isIA || !other) return;
  GameObject* object = other->gameObject();
  if (!object->CompareTag("IACarCollider") || object == _lastCar.get()) return;
  if (const IACarController* car = other->GetComponentInParent<IACarController>(); car && car->getCollision()) return;
  // Remembered before the speed test, so a car passed too slowly also counts as the last one.
  _lastCar = object;
  const CarController* player = _carcontroller.get();
  if (!player) return;
  // The two tests are independent: leaving a car behind at 120 km/h with x below 0 on a two-way
  // road sends both messages.
  if (player->Speedometer().KPH > kOvertakeKph) GameMessenger::Broadcast(GameMessageType::overtake, 1);
  if (player->transform()->position().x < 0.0f && _gamemode == eGameMode::TwoWay)
    GameMessenger::Broadcast(GameMessageType::baddirectionovertake, 1);
}
