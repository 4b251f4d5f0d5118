/*
 * Lays road modules end to end along z and destroys those left behind. Init clears the old road,
 * picks the first kind and starts a coroutine that places two modules; Update does nothing until
 * that has finished. When the leading bike passes _backLimit, Update clears modules behind the
 * trailing bike and places one more. Each placement steps the chain, picks a template and moves
 * both limits on.
 */
#include "game/world/RoadSpawner.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/race/Game.h"
#include "game/race/RaceTrace.h"
#include "game/race/StoryMode.h"
#include "game/world/LightmapReferences.h"
#include "game/world/RoadTypeEnvironment.h"

using namespace engine;

namespace {

// The first kind of a free-play road, by Range(0, 5).
constexpr std::array<eRoadType, 5> kFirstRoads = {eRoadType::bosque, eRoadType::campo, eRoadType::ciudad,
                                                  eRoadType::canyon, eRoadType::tokio};

float Z(const GameObject* go) { return go->transform()->position().z; }

}  // namespace

void RoadSpawner::Init() {
  Game* game = Game::Instance();
  _storyMode = game && game->GameModeConfig().StoryMode;

  if (GameObject* parent = _roadParent.get()) {
    for (Transform* child : parent->transform()->children()) Destroy(child->gameObject());
  } else {
    _roadParent = GameObject::Create("Roads");
  }

  _frontLimit = 0.0f;
  // spawnRoad raises both limits equally, so _backLimit stays kBehind short of the road's end;
  // passing it means less than kBehind of road is left ahead.
  _backLimit = -kBehind;
  _chain.count = 0;
  // Gives the first kind exactly the two modules the coroutine places, before any successor is
  // drawn.
  _chain.maxCount = 2;
  initialized = false;

  std::optional<StoryModeLevel> level;
  if (_storyMode) {
    Main* root = Main::Instance();
    StoryMode* story = root ? root->StoryMode() : nullptr;
    if (story && story->GetLevelsCount() > 0) level = story->GetStoryLevel();
    if (!level) Debug::LogError("RoadSpawner Init: story race without a story level; drawing the first road");
  }
  // Range excludes its upper end, so the index stays within 0 to 4.
  _chain.type = level ? level->RoadType : kFirstRoads[static_cast<size_t>(Random::Range(0, 5))];

  // Stops a coroutine still waiting from an earlier Init, which would otherwise lay its own two
  // modules as well.
  if (_firstRoads) StopCoroutine(_firstRoads);
  _firstRoads = StartCoroutine(iSpawnFirstRoads());
}

Routine RoadSpawner::iSpawnFirstRoads() {
  while (!LightmapReferences::Instance()) co_await NextFrame();
  spawnRoad();
  spawnRoad();
  initialized = true;
}

void RoadSpawner::Update() {
  Game* game = Game::Instance();
  if (!initialized || !game || game->getGameState() != eGameState::play) return;
  GameObject* player = _playerBike.get();
  if (!player) return;

  _frontBike = player;
  _backBike = player;
  if (GameObject* opponent = _raceMode ? _IARaceBike.get() : nullptr) {
    // On equal z the player leads.
    if (Z(opponent) > Z(player)) {
      _frontBike = opponent;
    } else {
      _backBike = opponent;
    }
  }

  if (Z(_frontBike.get()) > _backLimit) {
    checkBackRoads();
    spawnRoad();
  }
}

void RoadSpawner::checkBackRoads() {
  GameObject* parent = _roadParent.get();
  GameObject* back = _backBike.get();
  if (!parent || !back) return;
  // Measured from the trailing bike, so the slower one keeps its road however far the other is
  // ahead.
  const float limit = Z(back) - kBehind;
  for (Transform* child : parent->transform()->children())
    if (child->position().z < limit) Destroy(child->gameObject());
}

void RoadSpawner::SetRoadTypeCycle() { StepRoadChain(kFreePlayRoadChain, _chain, Random::shared()); }

void RoadSpawner::SetStoryModeCycle() { StepRoadChain(kStoryRoadChain, _chain, Random::shared()); }

GameObject* RoadSpawner::PickTemplate(eRoadType type) {
  PrefabsList* prefabs = PrefabsList::Instance();
  if (!prefabs) {
    Debug::LogError("RoadSpawner spawnRoad: no asset registry; no road module placed");
    return nullptr;
  }
  // Templates of the kind, else of its landscape, else any.
  std::vector<GameObject*> sameKind, sameLandscape, any;
  for (const Ref<GameObject>& ref : prefabs->_Roads) {
    GameObject* road = ref.get();
    RoadTypeEnvironment* env = road ? road->GetComponent<RoadTypeEnvironment>() : nullptr;
    if (!env) continue;
    if (env->getEnvironment() == type) sameKind.push_back(road);
    if (RoadLandscape(env->getEnvironment()) == RoadLandscape(type)) sameLandscape.push_back(road);
    any.push_back(road);
  }
  if (!sameKind.empty()) return prefabs->getRandomRoad(type);

  const std::vector<GameObject*>& stand = sameLandscape.empty() ? any : sameLandscape;
  if (stand.empty()) {
    Debug::LogError("RoadSpawner spawnRoad: no road module templates; no road module placed");
    return nullptr;
  }
  // One draw, as the registry makes for a kind it has, so a seeded chain
  // goes on the same.
  GameObject* road = stand[static_cast<size_t>(Random::Range(0, static_cast<int>(stand.size())))];
  Debug::LogError("RoadSpawner spawnRoad: no road module of type " + std::string(ToString(type)) + "; placing " +
                  road->name() + " in its stead");
  return road;
}

void RoadSpawner::spawnRoad() {
  if (_storyMode) {
    SetStoryModeCycle();
  } else {
    SetRoadTypeCycle();
  }
  if (GameObject* road = PickTemplate(_chain.type)) {
    GameObject* parent = _roadParent.get();
    Instantiate(road, Vector3{0.0f, 0.0f, _frontLimit}, transform()->rotation(),
                parent ? parent->transform() : nullptr);
    if (RaceTrace::Enabled())
      RaceTrace::Write("road z=" + RaceTrace::Number(_frontLimit) + " type=" + std::string(ToString(_chain.type)));
  }
  // Advances even when nothing was placed, so a failed pick is not retried for the same stretch.
  _frontLimit += kModuleLength;
  _backLimit += kModuleLength;
}
