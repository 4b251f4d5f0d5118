/*
 * Decides once, in Start; without a Game the lamps are hidden.
 */
#include "game/world/RoadLights.h"

#include "game/race/Game.h"

void RoadLights::Start() {
  Game* game = Game::Instance();
  if (engine::GameObject* lamps = lights.get()) lamps->SetActive(game && game->NightMode());
}
