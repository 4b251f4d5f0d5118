#pragma once
// A race scene cut down to what the road reads of it: a race controller put
// straight into the state a test needs, bikes moved by hand, the lighting
// registry, and the asset registry with the road-module templates.
//
// The race controller keeps its state private and sets it only through a
// race's set-up, which needs the whole race scene. These tests write the
// fields the road reads through member pointers named in explicit template
// instantiations (the one place where the language lets code name private
// members); the controller itself is disabled, so none of its own set-up
// or per-frame work runs.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/SGameMode.h"
#include "game/race/Game.h"
#include "game/race/StoryMode.h"
#include "game/riding/CarController.h"
#include "tests/support/WorldFixture.h"

class PrefabsList;

namespace testsupport {

class RaceFixture : public WorldFixture {
 protected:
  RaceFixture();
  ~RaceFixture() override;

  // ---- the race controller's state ----
  void SetMode(eGameMode mode, bool story = false);
  void SetState(eGameState state);
  void SetNight(bool night);
  void SetIngameActive(bool active);
  void SetPlayerFinished(bool finished);
  void SetGameFinished(bool finished);
  void SetTimer(float seconds);
  // The race controller's player bike.
  void SetPlayer(CarController* bike);
  // The story level being played (in a story race).
  void SetStoryLevel(StoryModeLevel level);

  // A bike standing at z (x 0); computer-driven when `ia`.
  CarController* AddBike(const std::string& name, float z, bool ia = false);
  static void MoveTo(engine::GameObject* go, float z);
  static void MoveTo(engine::Component* c, float z) { MoveTo(c->gameObject(), z); }

  // The scene's lighting registry, which the first road modules wait for.
  void AddLightingRegistry();
  // The asset registry, listing `roads` (by default every road-module
  // template of the game).
  PrefabsList* AddRoadRegistry();
  PrefabsList* AddRoadRegistry(const std::vector<std::string>& roadPaths);

  // Lines of the race trace written since the fixture began.
  std::vector<std::string> trace;

  Game* game = nullptr;

 private:
  StoryMode* story_ = nullptr;
};

}  // namespace testsupport
