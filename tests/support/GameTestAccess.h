#pragma once
// Puts a race controller in a given state for tests and benchmarks of the
// race's parts (the bike, the controls, the telemetry), without running a
// race set-up. Pair it with a race controller whose component is disabled,
// so that only its getters answer.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/eGameMode.h"
#include "game/core/eRaceMode.h"
#include "game/race/BikeRaceInfo.h"
#include "game/race/BikeRaceInfoController.h"
#include "game/race/Game.h"
#include "game/race/eGameState.h"
#include "game/riding/CameraController.h"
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
  // The bike's speedometer reading, as its physics step leaves it.
  static void SetKph(CarController& bike, float kph) { bike.speedometer.KPH = kph; }
  // The player crossed the line at `time`, and won or not.
  static void SetFinished(Game& game, float time, bool won) {
    game._finishRacePlayer = true;
    game._finishRacePlayerTime = time;
    game._winRace = won;
  }
  // Only the player's bike object, for parts that need no CarController.
  static void SetPlayerBike(Game& game, engine::GameObject* bike) { game._playerBike = bike; }
  static void SetWinRace(Game& game, bool won) { game._winRace = won; }
  static void SetPlayerFinishTime(Game& game, float seconds) { game._finishRacePlayerTime = seconds; }
  static void SetOpponents(Game& game, std::vector<engine::Ref<CarController>> opponents) {
    game._OpponentBikeControllers = std::move(opponents);
  }
  // Standings whose rows the test gives (a disabled controller ranks
  // nothing itself).
  static BikeRaceInfoController* SetStandings(Game& game, std::vector<BikeRaceInfo> rows) {
    BikeRaceInfoController* standings = game._bikeRaceInfoController.get();
    if (!standings) {
      standings = engine::GameObject::Create("Standings")->AddComponent<BikeRaceInfoController>();
      standings->setEnabled(false);
      game._bikeRaceInfoController = standings;
    }
    standings->_bikes = std::move(rows);
    return standings;
  }
  static void SetCamera(Game& game, CameraController* camera) { game._camera = camera; }
  static void SetStandings(Game& game, BikeRaceInfoController* standings) { game._bikeRaceInfoController = standings; }
  static void SetPlayer(Game& game, CarController* bike) {
    game._playerBikeController = bike;
    game._playerBike = bike ? bike->gameObject() : nullptr;
  }
};
