#include "game/ui/NeighbourSeams.h"

#include "engine/core/Log.h"
#include "game/core/Main.h"
#include "game/race/Game.h"
#include "game/race/GhostBikeManager.h"
#include "game/riding/CarMirrors.h"
#include "game/world/WeatherController.h"

// Each call answers as a race without the part would when the part is not
// in the scene: no challenge, no recording, no weather step, no mirrors.

namespace seams {

namespace {
GhostBikeManager* Ghosts() {
  Main* main = Main::Instance();
  return main ? main->GhostBikeManager() : nullptr;
}
}  // namespace

bool PlayChallenge() {
  const GhostBikeManager* ghosts = Ghosts();
  return ghosts && ghosts->PlayChallenge();
}

void SetGhostRecording(bool on) {
  GhostBikeManager* ghosts = Ghosts();
  if (!ghosts) {
    engine::Debug::LogWarning("debug: no ghost manager to switch recording on");
    return;
  }
  ghosts->RecordGhostBike(on);
  ghosts->SaveGhostFile = on;
}

void ChangeWeather() {
  if (WeatherController* weather = WeatherController::Instance()) {
    weather->ChangeWeather();
  } else {
    engine::Debug::LogWarning("debug: no weather in this scene");
  }
}

std::vector<engine::GameObject*> PlayerMirrors() {
  std::vector<engine::GameObject*> mirrors;
  Game* game = Game::Instance();
  engine::GameObject* bike = game ? game->getPlayerBike() : nullptr;
  const CarMirrors* carMirrors = bike ? bike->GetComponentInChildren<CarMirrors>(true) : nullptr;
  if (!carMirrors) return mirrors;
  for (const engine::Ref<engine::GameObject>& mirror : carMirrors->Mirrors())
    if (engine::GameObject* go = mirror.get()) mirrors.push_back(go);
  return mirrors;
}

}  // namespace seams
