/*
 * Builds a small race scene for the road tests and puts its controller straight into a chosen
 * state. The constructor adds a story mode, then makes an idle controller and sets it to play. The
 * setters write into that controller, while the Add methods create bikes and registries as scene
 * objects. The registries are left to each test, because the road's start depends on when they
 * appear.
 */
#include "tests/game/world/RaceFixture.h"

#include "content/world/RoadModules.h"
#include "engine/core/Messenger.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/race/RaceTrace.h"
#include "game/world/LightmapReferences.h"
#include "tests/support/GameTestAccess.h"

namespace testsupport {

RaceFixture::RaceFixture() {
  engine::Messenger::Cleanup();
  // The callback holds this, so the destructor has to disable the trace before the vector it fills
  // is gone.
  RaceTrace::Enable([this](const std::string& line) { trace.push_back(line); });

  engine::GameObject* root = engine::GameObject::Create("Main");
  root->AddComponent<Main>();
  story_ = root->AddComponent<StoryMode>();

  game = GameTestAccess::MakeIdle();
  SetState(eGameState::play);
}

RaceFixture::~RaceFixture() {
  RaceTrace::Disable();
  engine::Messenger::Cleanup();
}

void RaceFixture::SetMode(eGameMode mode, bool story) {
  GameTestAccess::SetMode(*game, mode);
  GameTestAccess::SetStoryMode(*game, story);
}

void RaceFixture::SetState(eGameState state) { GameTestAccess::SetState(*game, state); }
void RaceFixture::SetNight(bool night) { GameTestAccess::SetNight(*game, night); }
void RaceFixture::SetIngameActive(bool active) { GameTestAccess::SetRunning(*game, active); }
void RaceFixture::SetPlayerFinished(bool finished) { GameTestAccess::SetPlayerFinished(*game, finished); }
void RaceFixture::SetGameFinished(bool finished) { GameTestAccess::SetGameFinished(*game, finished); }
void RaceFixture::SetTimer(float seconds) { GameTestAccess::SetTimer(*game, seconds); }

void RaceFixture::SetPlayer(CarController* bike) { GameTestAccess::SetPlayer(*game, bike); }

// The level is a copy, so the caller's row keeps its values. A row with just a road type set can
// be passed: a Distance or Time of 0 becomes 1000 or 60.
void RaceFixture::SetStoryLevel(StoryModeLevel level) {
  // A playable row (the list refuses rows no race could be set up from),
  // made the current level.
  if (level.Distance <= 0) level.Distance = 1000;
  if (level.Time <= 0) level.Time = 60;
  story_->SetLevels({level});
  story_->Init();
  // The list holds a single row, and 1 selects it.
  story_->SetLevel(1);
}

CarController* RaceFixture::AddBike(const std::string& name, float z, bool ia) {
  engine::GameObject* go = engine::GameObject::Create(name);
  MoveTo(go, z);
  auto* bike = go->AddComponent<CarController>();
  bike->setIsIA(ia);
  return bike;
}

// Changes z alone, so a height or side offset given to a bike earlier survives each move.
void RaceFixture::MoveTo(engine::GameObject* go, float z) {
  engine::Vector3 p = go->transform()->position();
  p.z = z;
  go->transform()->setPosition(p);
}

void RaceFixture::AddLightingRegistry() {
  engine::GameObject::Create("LightmapReferences")->AddComponent<LightmapReferences>();
}

PrefabsList* RaceFixture::AddRoadRegistry() {
  auto* prefabs = engine::GameObject::Create("PrefabsList")->AddComponent<PrefabsList>();
  prefabs->_Roads = content::RoadModuleTemplates();
  return prefabs;
}

PrefabsList* RaceFixture::AddRoadRegistry(const std::vector<std::string>& roadPaths) {
  auto* prefabs = engine::GameObject::Create("PrefabsList")->AddComponent<PrefabsList>();
  for (const std::string& path : roadPaths) prefabs->_Roads.emplace_back(engine::Resources::Load(path));
  return prefabs;
}

}  // namespace testsupport
