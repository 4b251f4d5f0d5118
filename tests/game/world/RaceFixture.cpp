#include "tests/game/world/RaceFixture.h"

#include "content/world/RoadModules.h"
#include "engine/core/Messenger.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/race/RaceTrace.h"
#include "game/world/LightmapReferences.h"

namespace {

// Grant<Tag, &Class::member> lets Get(Tag{}) answer the member pointer.
template <class Tag, typename Tag::type Member>
struct Grant {
  friend constexpr typename Tag::type Get(Tag) { return Member; }
};

#define GRANT(Tag, Class, Type, member) \
  struct Tag {                          \
    using type = Type Class::*;         \
    friend constexpr type Get(Tag);     \
  };                                    \
  template struct Grant<Tag, &Class::member>

GRANT(GameState, Game, eGameState, _gameState);
GRANT(GameNight, Game, bool, _nightMode);
GRANT(GameMode, Game, SGameMode, _GameModeConfig);
GRANT(GameActive, Game, bool, _ingameActive);
GRANT(GamePlayerFinished, Game, bool, _finishRacePlayer);
GRANT(GameFinished, Game, bool, _gameFinished);
GRANT(GameTimer, Game, float, _timer);
GRANT(GamePlayerBike, Game, engine::Ref<engine::GameObject>, _playerBike);
GRANT(GamePlayerController, Game, engine::Ref<CarController>, _playerBikeController);

#undef GRANT

}  // namespace

namespace testsupport {

RaceFixture::RaceFixture() {
  engine::Messenger::Cleanup();
  RaceTrace::Enable([this](const std::string& line) { trace.push_back(line); });

  engine::GameObject* root = engine::GameObject::Create("Main");
  root->AddComponent<Main>();
  story_ = root->AddComponent<StoryMode>();

  game = engine::GameObject::Create("Game")->AddComponent<Game>();
  game->setEnabled(false);
  SetState(eGameState::play);
}

RaceFixture::~RaceFixture() {
  RaceTrace::Disable();
  engine::Messenger::Cleanup();
}

void RaceFixture::SetMode(eGameMode mode, bool story) {
  SGameMode& config = game->*Get(GameMode{});
  config.Active = true;
  config.Game = mode;
  config.StoryMode = story;
}

void RaceFixture::SetState(eGameState state) { game->*Get(GameState{}) = state; }
void RaceFixture::SetNight(bool night) { game->*Get(GameNight{}) = night; }
void RaceFixture::SetIngameActive(bool active) { game->*Get(GameActive{}) = active; }
void RaceFixture::SetPlayerFinished(bool finished) { game->*Get(GamePlayerFinished{}) = finished; }
void RaceFixture::SetGameFinished(bool finished) { game->*Get(GameFinished{}) = finished; }
void RaceFixture::SetTimer(float seconds) { game->*Get(GameTimer{}) = seconds; }

void RaceFixture::SetPlayer(CarController* bike) {
  game->*Get(GamePlayerBike{}) = bike ? bike->gameObject() : nullptr;
  game->*Get(GamePlayerController{}) = bike;
}

void RaceFixture::SetStoryLevel(StoryModeLevel level) {
  // A playable row (the list refuses rows no race could be set up from),
  // made the current level.
  if (level.Distance <= 0) level.Distance = 1000;
  if (level.Time <= 0) level.Time = 60;
  story_->SetLevels({level});
  story_->Init();
  story_->SetLevel(1);
}

CarController* RaceFixture::AddBike(const std::string& name, float z, bool ia) {
  engine::GameObject* go = engine::GameObject::Create(name);
  MoveTo(go, z);
  auto* bike = go->AddComponent<CarController>();
  bike->setIsIA(ia);
  return bike;
}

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
