#include "game/riding/CarRaceIA.h"

#include "game/race/Game.h"
#include "game/riding/CarController.h"

void CarRaceIA::Update() {
  CarController* bike = GetComponent<CarController>();
  Game* game = Game::Instance();
  if (!bike || !game) return;
  const bool racing = game->getGameState() != eGameState::countdown;
  bike->getInputer().SetAxis(racing ? 1.0f : 0.0f, 0.0f);
}
