#include "game/world/RoadDestroyer.h"

#include "engine/core/Transform.h"
#include "game/race/Game.h"
#include "game/riding/CarController.h"

using namespace engine;

namespace {
CarController* PlayerController(Game* game) {
  GameObject* bike = game ? game->getPlayerBike() : nullptr;
  return bike ? bike->GetComponent<CarController>() : nullptr;
}
}  // namespace

void RoadDestroyer::Start() {
  _game = Game::Instance();
  _car = PlayerController(_game.get());
}

void RoadDestroyer::Update() {
  Game* game = _game.get();
  if (!game || !game->getPlayerBike()) return;
  CarController* car = _car.get();
  if (!car) {
    // A bike that came after this scenery, or replaced one that went: only
    // take its controller this frame.
    _car = PlayerController(game);
    return;
  }
  if (game->GameModeConfig().Game == eGameMode::Race) return;
  if (car->transform()->position().z > transform()->position().z + kBehind && !car->Collided()) Destroy(gameObject());
}
