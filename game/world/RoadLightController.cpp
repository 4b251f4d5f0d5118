/*
 * Reuses one piece of scenery along the road by moving it.
 */
#include "game/world/RoadLightController.h"

#include "engine/core/Transform.h"
#include "game/race/Game.h"

using namespace engine;

void RoadLightController::Start() { _game = Game::Instance(); }

void RoadLightController::Update() {
  Game* game = _game.get();
  GameObject* player = game ? game->getPlayerBike() : nullptr;
  if (!player) return;
  const float z = transform()->position().z;
  // Leaps at most once a frame: with 200, z 300 becomes 500.
  if (z < player->transform()->position().z) transform()->setPosition({0.0f, 0.0f, z + _desplazamiento});
}
