#pragma once
// The asset registry: every part of the game obtains authored templates and
// pictures through it. Screens, bikes and riders are loaded on first request
// from the resources by a path built from their name ("Ui/" + screen,
// "Bikes/Moto" + bike, "Drivers/" + rider) and kept until UnloadAssets
// (before every scene change); road modules and traffic cars are authored
// lists; icons and achievement pictures come from the "SpriteLists"
// template, loaded on first use; country flags are pictures under the flags
// folder. The registry is a component of the scene, found on first use.
//
// The road and traffic lookups read components of other subsystems; they are
// templates so that this header needs only their names:
//   #include "game/world/RoadTypeEnvironment.h"
//   GameObject* road = PrefabsList::Instance()->getRandomRoad(eRoadType::ciudad);
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/SpriteLists.h"
#include "game/core/eBike.h"
#include "game/core/eDriver.h"

class RoadTypeEnvironment;
class IACarController;

class PrefabsList : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  std::vector<engine::Ref<engine::GameObject>> _Roads;  // each with a RoadTypeEnvironment
  std::vector<engine::Ref<engine::GameObject>> IACars;  // each with an IACarController
  engine::Ref<engine::GameObject> _DrunkDriver;
  engine::Ref<engine::GameObject> CarNitroFlames;
  engine::Ref<engine::GameObject> VelEffect;
  std::string _flagsFolder = "Flags";

  // The cached registry, else the first one found in the loaded scenes.
  static PrefabsList* Instance();

  // Templates by name or type; none (and nothing cached) when the resource
  // is missing. The last cached match wins.
  engine::GameObject* getGui(std::string_view name);
  engine::GameObject* getBike(eBike type);
  engine::GameObject* getDriver(eDriver type);
  // Every bike (rider) template, in the order they were first loaded.
  std::vector<engine::GameObject*> getBikes();
  std::vector<engine::GameObject*> getDrivers();

  // A road-module template of that type drawn uniformly from the authored
  // ones (from the shared generator, like the rest of the road); none, with
  // a logged line, when no template has that type.
  template <class Road = ::RoadTypeEnvironment, class RoadType>
  engine::GameObject* getRandomRoad(RoadType roadType);
  // The last traffic-car template of that car type, or none.
  template <class Car = ::IACarController, class CarType>
  engine::GameObject* getIACar(CarType type) const;
  const std::vector<engine::Ref<engine::GameObject>>& getIACarsList() const { return IACars; }
  engine::GameObject* DrunkDriver() const { return _DrunkDriver.get(); }
  engine::GameObject* getVelocityEffect() const { return VelEffect.get(); }

  // Icons and achievement pictures; none when there is no entry (or no
  // "SpriteLists" template). Bike and rider icons: the last entry of the
  // type wins; achievement pictures: the first of that name.
  std::vector<sMotoImage> GetBikeIcons();
  std::vector<sCharacterImage> GetCharacterIcons();
  engine::SpritePtr GetBikeIcon(eBike type);
  engine::SpritePtr GetCharacterIcon(eDriver type);
  engine::SpritePtr GetAchievementImage(std::string_view name);

  // The flag of a country code; the folder's "default" flag for a code that
  // is not two or three ASCII letters or that has no picture.
  engine::SpritePtr GetCountryFlag(std::string_view code) const;

  // Start-up: places the persistent "MusicSource" under the root, then calls
  // back.
  void LoadAssets(std::function<void()> callback);
  // An instance of the resource `name`. With persist it is named `name` and
  // placed under the persistent root (Main), so it survives scene changes;
  // without, it is destroyed at once and none is answered.
  engine::GameObject* loadPrefab(std::string_view name, bool persist);

  // Before each scene load: empties the caches, forgets the sprite lists and
  // lets the engine release what nothing uses any more.
  void UnloadAssets();

 private:
  SpriteLists* Sprites();

  static engine::Ref<PrefabsList> _instance;

  std::vector<engine::Ref<engine::GameObject>> _guis;
  std::vector<engine::Ref<engine::GameObject>> _bikes;
  std::vector<engine::Ref<engine::GameObject>> _drivers;
  engine::Ref<SpriteLists> _spriteLists;
};

template <class Road, class RoadType>
engine::GameObject* PrefabsList::getRandomRoad(RoadType roadType) {
  std::vector<engine::GameObject*> matching;
  for (const auto& ref : _Roads) {
    engine::GameObject* road = ref.get();
    Road* env = road ? road->GetComponent<Road>() : nullptr;
    if (env && env->getEnvironment() == roadType) matching.push_back(road);
  }
  if (matching.empty()) {
    engine::Debug::LogError("PrefabsList getRandomRoad: no road module of type " +
                            std::to_string(static_cast<int>(roadType)));
    return nullptr;
  }
  int pick = engine::Random::Range(0, static_cast<int>(matching.size()));
  return matching[static_cast<size_t>(pick)];
}

template <class Car, class CarType>
engine::GameObject* PrefabsList::getIACar(CarType type) const {
  engine::GameObject* found = nullptr;
  for (const auto& ref : IACars) {
    engine::GameObject* car = ref.get();
    Car* controller = car ? car->GetComponent<Car>() : nullptr;
    if (controller && controller->Type() == type) found = car;
  }
  return found;
}
