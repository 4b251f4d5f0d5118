/*
 * Hands out templates and pictures through one pattern: look in the cache, load from the resources
 * on a miss, and remember only what loaded. Screens, bikes and riders each have a cache of
 * references, while icon and achievement lookups all go through Sprites(). A failed load leaves no
 * entry behind, so the next request tries again. UnloadAssets empties it all, after which requests
 * load afresh.
 */
#include "game/core/PrefabsList.h"

#include "engine/core/AsciiText.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/core/CachedLookup.h"
#include "game/core/Main.h"
#include "game/riding/CarController.h"
#include "game/riding/CarDriver.h"

using namespace engine;

namespace {

// Only a plain code may become part of a resource path; anything else
// ("default", "", "../x", "u s") takes the default flag.
bool IsCountryCode(std::string_view code) {
  // Checked before the letters: "e" and "spain" fail here, while "u s" has three characters and
  // fails at its space.
  if (code.size() < 2 || code.size() > 3) return false;
  for (char c : code)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

// Scans to the end instead of stopping at a match, so a later entry beats an earlier one.
// References whose object is gone are skipped, and null means the caller has to load.
template <class Match>
GameObject* LastCached(const std::vector<Ref<GameObject>>& cache, Match&& match) {
  GameObject* found = nullptr;
  for (const auto& ref : cache)
    if (GameObject* go = ref.get(); go && match(*go)) found = go;
  return found;
}

std::vector<GameObject*> Live(const std::vector<Ref<GameObject>>& cache) {
  std::vector<GameObject*> out;
  out.reserve(cache.size());
  for (const auto& ref : cache)
    if (GameObject* go = ref.get()) out.push_back(go);
  return out;
}

}  // namespace

Ref<PrefabsList> PrefabsList::_instance;

PrefabsList* PrefabsList::Instance() { return FindCached<PrefabsList>(_instance); }

// The cache is matched on the template's own name, not on the path it was loaded from.
GameObject* PrefabsList::getGui(std::string_view name) {
  if (GameObject* cached = LastCached(_guis, [&](const GameObject& go) { return go.name() == name; })) return cached;
  GameObject* loaded = Resources::Load("Ui/" + std::string(name));
  if (loaded) _guis.emplace_back(loaded);
  return loaded;
}

GameObject* PrefabsList::getBike(eBike type) {
  // The type is read from the template's component, so a template without a CarController never
  // matches.
  auto isType = [&](const GameObject& go) {
    auto* bike = go.GetComponent<CarController>();
    return bike && bike->BikeType() == type;
  };
  if (GameObject* cached = LastCached(_bikes, isType)) return cached;
  GameObject* loaded = Resources::Load("Bikes/Moto" + std::string(ToString(type)));
  if (loaded) _bikes.emplace_back(loaded);
  return loaded;
}

GameObject* PrefabsList::getDriver(eDriver type) {
  auto isType = [&](const GameObject& go) {
    auto* driver = go.GetComponent<CarDriver>();
    return driver && driver->DriverType() == type;
  };
  if (GameObject* cached = LastCached(_drivers, isType)) return cached;
  GameObject* loaded = Resources::Load("Drivers/" + std::string(ToString(type)));
  if (loaded) _drivers.emplace_back(loaded);
  return loaded;
}

std::vector<GameObject*> PrefabsList::getBikes() {
  // A short cache means some types were not requested yet. Asking for each type fills the gaps,
  // since getBike answers those already cached without loading them again. If a template is
  // missing the list stays short, and the next call tries once more.
  if (_bikes.size() < static_cast<size_t>(kBikeCount))
    for (int i = 0; i < kBikeCount; ++i) getBike(static_cast<eBike>(i));
  return Live(_bikes);
}

std::vector<GameObject*> PrefabsList::getDrivers() {
  if (_drivers.size() < static_cast<size_t>(kDriverCount))
    for (int i = 0; i < kDriverCount; ++i) getDriver(static_cast<eDriver>(i));
  return Live(_drivers);
}

SpriteLists* PrefabsList::Sprites() {
  if (SpriteLists* cached = _spriteLists.get()) return cached;
  GameObject* loaded = Resources::Load("SpriteLists");
  // A missing template or component leaves the reference empty, so callers must handle null and a
  // later call loads again.
  _spriteLists = loaded ? loaded->GetComponent<SpriteLists>() : nullptr;
  return _spriteLists.get();
}

std::vector<sMotoImage> PrefabsList::GetBikeIcons() {
  SpriteLists* lists = Sprites();
  return lists ? lists->BikeIcons() : std::vector<sMotoImage>{};
}

std::vector<sCharacterImage> PrefabsList::GetCharacterIcons() {
  SpriteLists* lists = Sprites();
  return lists ? lists->CharacterIcons() : std::vector<sCharacterImage>{};
}

SpritePtr PrefabsList::GetBikeIcon(eBike type) {
  SpritePtr found;
  if (SpriteLists* lists = Sprites())
    for (const auto& icon : lists->BikeIcons())
      if (icon.type == type) found = icon.image;
  return found;
}

SpritePtr PrefabsList::GetCharacterIcon(eDriver type) {
  SpritePtr found;
  if (SpriteLists* lists = Sprites())
    for (const auto& icon : lists->CharacterIcons())
      if (icon.type == type) found = icon.image;
  return found;
}

SpritePtr PrefabsList::GetAchievementImage(std::string_view name) {
  if (SpriteLists* lists = Sprites())
    for (const auto& picture : lists->AchievementsImages())
      if (picture && picture->name() == name) return picture;
  return nullptr;
}

SpritePtr PrefabsList::GetCountryFlag(std::string_view code) const {
  if (IsCountryCode(code)) {
    // The pictures are named in lower case ("es"); devices report "ES".
    SpritePtr flag = Resources::LoadSprite(_flagsFolder + "/" + ToLowerAscii(code));
    // The placeholder counts as no picture, so "ES" becomes "Flags/es" and, if that has no
    // picture, ends at "Flags/default".
    if (flag && flag != Resources::PlaceholderSprite()) return flag;
  }
  return Resources::LoadSprite(_flagsFolder + "/default");
}

// The callback runs before this returns, even when "MusicSource" could not be loaded; an empty one
// is skipped.
void PrefabsList::LoadAssets(std::function<void()> callback) {
  loadPrefab("MusicSource", true);
  if (callback) callback();
}

GameObject* PrefabsList::loadPrefab(std::string_view name, bool persist) {
  GameObject* original = Resources::Load(name);
  if (!original) return nullptr;  // Resources has logged the missing path
  GameObject* instance = Instantiate(original);
  if (!persist) {
    DestroyImmediate(instance);
    return nullptr;
  }
  instance->setName(std::string(name));
  // Main survives scene changes and its children with it. Without a Main the instance is still
  // answered, but stays unparented.
  if (Main* root = FindObjectOfType<Main>()) {
    instance->transform()->SetParent(root->transform(), false);
  } else {
    Debug::LogError("PrefabsList loadPrefab: no Main to keep \"" + std::string(name) + "\" across scenes");
  }
  return instance;
}

// The caches let go first, so that their references are no longer held when the engine looks for
// unused assets.
void PrefabsList::UnloadAssets() {
  _guis.clear();
  _bikes.clear();
  _drivers.clear();
  _spriteLists.reset();
  Resources::UnloadUnusedAssets();
}
