#pragma once
// Puts a race controller in a given state for tests and benchmarks of the
// race's parts (the bike, the controls, the telemetry), without running a
// race set-up. Pair it with a race controller whose component is disabled,
// so that only its getters answer.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/eGameMode.h"
#include "game/core/eRaceMode.h"
#include "game/race/BikeRaceInfoController.h"
#include "game/race/Game.h"
#include "game/race/eGameState.h"
#include "game/riding/CarController.h"

struct GameTestAccess {
  // A race controller found by Game::Instance() that runs nothing itself.
  static Game* MakeIdle() {
    Game* game = engine::GameObject::Create("Game")->AddComponent<Game>();
    game->setEnabled(false);
    return game;
  }
  static void SetRunning(Game& game, bool running) { game._ingameActive = running; }
  static void SetMode(Game& game, eGameMode mode, eRaceMode race = eRaceMode::RaceIA) {
    game._GameModeConfig.Active = true;
    game._GameModeConfig.Game = mode;
    game._GameModeConfig.Race = race;
  }
  static void SetStoryMode(Game& game, bool story) { game._GameModeConfig.StoryMode = story; }
  static void SetState(Game& game, eGameState state) { game._gameState = state; }
  static void SetNight(Game& game, bool night) { game._nightMode = night; }
  static void SetPlayerFinished(Game& game, bool finished) { game._finishRacePlayer = finished; }
  static void SetGameFinished(Game& game, bool finished) { game._gameFinished = finished; }
  static void SetTimer(Game& game, float seconds) { game._timer = seconds; }
  static void SetOpponents(Game& game, const std::vector<CarController*>& bikes) {
    game._OpponentBikeControllers.assign(bikes.begin(), bikes.end());
  }
  static void SetStandings(Game& game, BikeRaceInfoController* standings) { game._bikeRaceInfoController = standings; }
  static void SetPlayer(Game& game, CarController* bike) {
    game._playerBikeController = bike;
    game._playerBike = bike ? bike->gameObject() : nullptr;
  }
};
