// Scenes: the registry of scene builders, SceneManager, and World's loading
// and unloading of scenes.
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct SceneEntry {
  SceneManager::Builder builder;
  int buildIndex;
};

// A function-local static is built on first use, so registrations from static initialisers work in
// whatever order the translation units start. std::less<> lets find take a string_view without
// making a string.
std::map<std::string, SceneEntry, std::less<>>& sceneRegistry() {
  static std::map<std::string, SceneEntry, std::less<>> r;
  return r;
}

}  // namespace

bool World::setActiveScene(Scene* scene) {
  // loaded_ turns true only after the builder has run, so a scene still being built is refused
  // too.
  if (!scene || !scene->loaded_ || scene == ddolScene_.get() || scene == templateScene_.get()) return false;
  activeScene_ = scene;
  return true;
}

// Names may repeat after additive loads; the scene loaded first is answered.
Scene* World::sceneByName(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

void World::requestLoad(std::string name, LoadSceneMode mode, AsyncOperationPtr op, bool async) {
  loads_.push_back({std::move(name), mode, std::move(op), async, false});
}

void World::requestUnload(std::string name, AsyncOperationPtr op) {
  loads_.push_back({std::move(name), LoadSceneMode::Additive, std::move(op), true, true});
}

int World::addSceneLoaded(std::function<void(Scene&, LoadSceneMode)> cb) {
  int id = nextId_++;
  sceneLoaded_.emplace_back(id, std::move(cb));
  return id;
}

void World::removeSceneLoaded(int id) {
  std::erase_if(sceneLoaded_, [id](const auto& p) { return p.first == id; });
}

void World::unloadScene(Scene* scene) {
  if (!scene) return;
  destroyAllIn(*scene);
  bool wasActive = activeScene_ == scene;
  for (auto it = scenes_.begin(); it != scenes_.end(); ++it) {
    if (it->get() == scene) {
      retireScene(std::move(*it));
      scenes_.erase(it);
      break;
    }
  }
  // The oldest remaining scene takes over as active, or none when the last one goes.
  if (wasActive) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

// While building_ is set live() is false, so the builder assembles objects without lifecycle
// notices. buildingScene_ is saved and restored so that a nested build hands back to the outer
// one.
void World::buildScene(Scene& scene, const std::string& name, LoadSceneMode mode) {
  auto& reg = sceneRegistry();
  auto it = reg.find(name);
  Scene* previousBuilding = buildingScene_;
  scene.building_ = true;
  buildingScene_ = &scene;
  if (it != reg.end() && it->second.builder) it->second.builder();
  buildingScene_ = previousBuilding;
  scene.building_ = false;
  scene.loaded_ = true;
  // Wake the new objects in creation order.
  std::vector<GameObject*> objects;
  // Waking runs over a copy, as new objects would grow the scene's own vector and invalidate its
  // iterators.
  for (auto& go : scene.objects_) objects.push_back(go.get());
  for (GameObject* go : objects)
    if (!go->transform_->parent()) refreshHierarchy(go);
  // Copied so that callbacks can add or remove registrations; one removed during this loop is
  // still called this time.
  auto callbacks = sceneLoaded_;
  for (auto& [id, cb] : callbacks)
    if (cb) cb(scene, mode);
}

Scene* World::loadSceneNow(const std::string& name, LoadSceneMode mode) {
  auto& reg = sceneRegistry();
  auto it = reg.find(name);
  // Checked before anything is torn down, so an unknown name leaves the loaded scenes in place.
  if (it == reg.end()) {
    Debug::LogError("SceneManager: scene \"" + name + "\" is not registered");
    return nullptr;
  }
  if (mode == LoadSceneMode::Single) {
    // Emptying scenes_ first means that code run by the teardown finds no loaded or active scene.
    auto old = std::move(scenes_);
    scenes_.clear();
    activeScene_ = nullptr;
    for (auto& s : old) {
      destroyAllIn(*s);
      retireScene(std::move(s));
    }
  }
  auto scene = std::make_unique<Scene>(name, it->second.buildIndex);
  Scene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  // Set before the build, so a builder that asks for the active scene already gets this one.
  if (mode == LoadSceneMode::Single || !activeScene_) activeScene_ = raw;
  buildScene(*raw, name, mode);
  return raw;
}

void World::processSceneLoads() {
  if (loads_.empty()) return;
  // Requests made while this batch runs collect in loads_ and wait for the next call.
  auto requests = std::move(loads_);
  loads_.clear();
  bool asyncAhead = false;  // background loads finish one at a time, in order
  std::vector<LoadRequest> keep;
  for (auto& r : requests) {
    if (r.unload) {
      // The name is looked up only now; if the scene has gone in the meantime, the operation still
      // completes.
      unloadScene(sceneByName(r.name));
      if (r.op) r.op->complete();
      continue;
    }
    if (!r.async) {
      loadSceneNow(r.name, r.mode);
      if (r.op) r.op->complete();
      continue;
    }
    // A held background load blocks the ones behind it, but synchronous loads and unloads still go
    // through.
    if (asyncAhead) {
      keep.push_back(std::move(r));
      continue;
    }
    asyncAhead = true;
    r.framesLoading++;
    // Successive calls give 0.3, 0.6 and 0.9, so the earliest activation is on the third.
    float progress = std::min(0.9f, 0.3f * static_cast<float>(r.framesLoading));
    r.op->setProgress(progress);
    if (progress >= 0.9f && r.op->allowSceneActivation) {
      loadSceneNow(r.name, r.mode);
      r.op->complete();
      asyncAhead = false;
    } else {
      keep.push_back(std::move(r));
    }
  }
  for (auto& k : keep) loads_.push_back(std::move(k));
}

bool SceneManager::RegisterScene(std::string name, Builder builder, int buildIndex) {
  // A repeated name replaces the earlier entry.
  sceneRegistry()[std::move(name)] = SceneEntry{std::move(builder), buildIndex};
  return true;
}

bool SceneManager::IsRegistered(std::string_view name) {
  return sceneRegistry().find(name) != sceneRegistry().end();
}

// The map is sorted by name, so among several entries with index 0 the first in that order wins.
std::string SceneManager::FirstSceneName() {
  for (auto& [name, e] : sceneRegistry())
    if (e.buildIndex == 0) return name;
  return {};
}

std::vector<std::string> SceneManager::RegisteredScenes() {
  std::vector<std::string> names;
  for (auto& [name, e] : sceneRegistry()) names.push_back(name);
  return names;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Debug::LogError("SceneManager: scene \"" + std::string(name) + "\" is not registered");
    return;
  }
  World::current().requestLoad(std::string(name), mode, nullptr, false);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Debug::LogError("SceneManager: scene \"" + std::string(name) + "\" is not registered");
    return nullptr;
  }
  // processSceneLoads uses the operation of a background load without a null test, so the request
  // must carry one.
  auto op = std::make_shared<AsyncOperation>();
  World::current().requestLoad(std::string(name), mode, op, true);
  return op;
}

// A scene that is merely queued for loading counts as not loaded and gives null.
AsyncOperationPtr SceneManager::UnloadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!World::current().sceneByName(name)) {
    Debug::LogError("SceneManager: scene \"" + std::string(name) + "\" is not loaded");
    return nullptr;
  }
  World::current().requestUnload(std::string(name), op);
  return op;
}

Scene* SceneManager::GetActiveScene() { return World::current().activeScene(); }
bool SceneManager::SetActiveScene(Scene* scene) { return World::current().setActiveScene(scene); }
Scene* SceneManager::GetSceneByName(std::string_view name) { return World::current().sceneByName(name); }
int SceneManager::sceneCount() { return static_cast<int>(World::current().loadedScenes().size()); }
Scene* SceneManager::GetSceneAt(int index) {
  auto& s = World::current().loadedScenes();
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (index < 0 || static_cast<size_t>(index) >= s.size()) return nullptr;
  return s[static_cast<size_t>(index)].get();
}
int SceneManager::AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> callback) {
  return World::current().addSceneLoaded(std::move(callback));
}
void SceneManager::RemoveSceneLoaded(int id) { World::current().removeSceneLoaded(id); }

}  // namespace engine
