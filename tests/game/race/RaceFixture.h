#pragma once
// A race as the game runs it: the persistent root, the chosen mode in the
// configuration, then the race scene loaded by the screen manager. The race
// trace and refusals are caught for the test. The bikes are moved by hand:
// without throttle they stand where they are put.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/BootScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/core/Configuration.h"
#include "game/race/BikeRaceInfoController.h"
#include "game/race/BikeSpawner.h"
#include "game/race/Game.h"
#include "game/race/RaceTrace.h"
#include "game/riding/CarController.h"
#include "game/ui/GuiManager.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/world/Checkpoint.h"
#include "tests/game/core/ConfigurationFixture.h"

namespace racetest {

inline constexpr float kFrame = 1.0f / 60.0f;

struct Mode {
  eGameMode game = eGameMode::Race;
  eRaceMode race = eRaceMode::RaceIA;
  bool story = false;
};

inline constexpr Mode kTraining{eGameMode::Race, eRaceMode::RaceIA};
inline constexpr Mode kOneWay{eGameMode::OneWay};
inline constexpr Mode kTwoWay{eGameMode::TwoWay};
inline constexpr Mode kQuickmatch{eGameMode::Race, eRaceMode::Quickmatch};
inline constexpr Mode kChallenge{eGameMode::Race, eRaceMode::RaceFBChallenge};

class RaceFixture : public configtest::ConfigurationFixture {
 protected:
  RaceFixture() {
    engine::Resources::SetAssetsDirectory(std::string(REDLINE_SOURCE_DIR) + "/assets");
    LanguageSettings::ResetForTests();
    RaceTrace::Enable([this](const std::string& line) { trace_.push_back(line); });
    Game::SetRefusedSink([this](const std::string& reason) { refused_ = reason; });
    engine::Random::InitState(0);
    engine::Time::setTimeScale(1.0f);
  }
  ~RaceFixture() override {
    RaceTrace::Disable();
    Game::SetRefusedSink({});
    engine::Time::setTimeScale(1.0f);
    LanguageSettings::ResetForTests();
  }

  // Writes the mode as the menus do; the first race counts as played unless
  // `demo`.
  static void ChooseMode(const Mode& mode, bool demo = false) {
    GameModeConfiguration& modes = config().GameMode();
    modes.SetStoryMode(mode.story ? 1 : 0);
    modes.setGameMode(mode.game);
    modes.setRaceMode(mode.race);
    if (!demo) modes.SetDemoRaceFinished();
    config().SetTutorialControlsShowed();
  }

  // The root, then the race loaded by the screen manager; answers the race
  // controller once the set-up has run (none when it did not).
  Game* StartRace(const Mode& mode, bool demo = false) {
    ChooseMode(mode, demo);
    content::BuildPersistentRoot();
    const bool again = Game::Instance() != nullptr;
    GuiManager::Instance()->LoadScene(eScenes::SceneInGame);
    // A race already loaded goes first.
    if (again && !RunUntil([] { return Game::Instance() == nullptr; }, 60)) return nullptr;
    if (!RunUntil([] { return Game::Instance() && Game::Instance()->Initialized(); }, 120)) return nullptr;
    return Game::Instance();
  }

  // StartRace, then the countdown.
  Game* StartAndPlay(const Mode& mode, bool demo = false) {
    Game* game = StartRace(mode, demo);
    if (!game || !RunUntil([game] { return game->getGameState() == eGameState::play; }, 200)) return nullptr;
    return game;
  }

  bool RunUntilState(Game* game, eGameState state, int maxFrames = 600) {
    return RunUntil([game, state] { return game->getGameState() == state; }, maxFrames);
  }

  static CarController* Player() { return Game::Instance()->getPlayerBikeController(); }
  static CarController* Opponent() {
    const auto& opponents = Game::Instance()->getOpponentBikeController();
    return opponents.empty() ? nullptr : opponents.front().get();
  }
  // The bike stands still from now on: no simulation, a body that only
  // moves where MoveTo puts it.
  static void Hold(CarController* bike) {
    bike->setEnabled(false);
    if (engine::Rigidbody* body = bike->Rigidbody()) {
      body->setVelocity({});
      body->setAngularVelocity({});
      body->setIsKinematic(true);
    }
  }
  static void StopOpponent() {
    if (CarController* opponent = Opponent()) Hold(opponent);
  }
  static void MoveTo(CarController* bike, float z) {
    engine::Transform* t = bike->transform();
    engine::Vector3 p = t->position();
    p.z = z;
    t->setPosition(p);
  }
  static bool ScreenOpen(const std::string& name) { return engine::GameObject::Find("Canvas/" + name) != nullptr; }

  int TraceCount(const std::string& line) const {
    int n = 0;
    for (const std::string& l : trace_) n += l.rfind(line, 0) == 0 ? 1 : 0;
    return n;
  }

  std::vector<std::string> trace_;
  std::string refused_;
};

}  // namespace racetest
