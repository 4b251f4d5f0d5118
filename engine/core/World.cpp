#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Messenger.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

World* g_current = nullptr;

double steadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct SceneEntry {
  SceneManager::Builder builder;
  int buildIndex;
};

std::map<std::string, SceneEntry, std::less<>>& sceneRegistry() {
  static std::map<std::string, SceneEntry, std::less<>> r;
  return r;
}

void collectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* c : go->transform()->children()) collectSubtree(c->gameObject(), out);
}

}  // namespace

World::World()
    : ddolScene_(std::make_unique<Scene>("DontDestroyOnLoad")),
      templateScene_(std::make_unique<Scene>("Templates")) {
  previous_ = g_current;
  g_current = this;
  ddolScene_->loaded_ = true;
  ddolScene_->dontDestroyOnLoad_ = true;
  templateScene_->live_ = false;
  time_.realtimeStart = steadySeconds();
  MainThreadQueue::Instance().Clear();
}

World::~World() {
  Shutdown();
  // Every object goes with the world, with its OnDisable/OnDestroy notices.
  for (auto& s : scenes_) destroyAllIn(*s);
  destroyAllIn(*ddolScene_);
  {
    auto hold = suspendLifecycle();
    destroyAllIn(*templateScene_);
  }
  pruneRoutines();
  for (auto& e : routines_)
    if (e->handle) e->handle.destroy();
  routines_.clear();
  scenes_.clear();
  componentGraveyard_.clear();
  // Services go last, newest first, once nothing refers to them.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  Messenger::Cleanup();
  MainThreadQueue::Instance().Clear();
  g_current = previous_;
}

World& World::current() {
  if (!g_current) {
    // Game code always runs inside a world; reaching here is a programming
    // error, so fail loudly instead of corrupting state.
    Debug::LogError("World: no world is running");
    std::abort();
  }
  return *g_current;
}

World* World::currentOrNull() { return g_current; }

// ---------------------------------------------------------------- frame ----

template <class F> void World::tick(F&& call) {
  const size_t n = ticking_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = ticking_[i];
    if (c && c->started_ && c->enabledNotified_) call(c);
  }
}

void World::Frame(float dt) {
  TimeState& t = time_;
  if (!(dt >= 0.0f)) dt = 0.0f;
  t.unscaledDeltaTime = dt;
  float scaled = std::min(dt, t.maximumDeltaTime) * t.timeScale;
  t.deltaTime = scaled;
  ++t.frameCount;
  t.unscaledTime += dt;
  t.time += scaled;

  runHooks(HookPhase::Input);
  MainThreadQueue::Instance().Drain();

  t.fixedAccumulator += scaled;
  const double step = t.fixedDeltaTime;
  while (step > 0.0 && t.fixedAccumulator + 1e-9 >= step) {
    t.fixedAccumulator -= step;
    t.fixedTime += step;
    t.inFixedStep = true;
    flushStarts();
    tick([](Component* c) { c->FixedUpdate(); });
    runHooks(HookPhase::PhysicsStep);
    resumeRoutines(detail::WaitKind::FixedUpdate);
    t.inFixedStep = false;
  }
  if (t.fixedAccumulator < 0.0) t.fixedAccumulator = 0.0;

  flushStarts();
  tick([](Component* c) { c->Update(); });
  resumeRoutines(detail::WaitKind::NextFrame);
  processSceneLoads();
  flushStarts();
  tick([](Component* c) { c->LateUpdate(); });
  runHooks(HookPhase::Render);
  resumeRoutines(detail::WaitKind::EndOfFrame);
  processDestroys();
  pruneRoutines();
  compactTickList();
  runHooks(HookPhase::EndOfFrame);
}

void World::RunFrames(int n, float dt) {
  for (int i = 0; i < n && !quitRequested_; ++i) Frame(dt);
}

int World::AddHook(HookPhase phase, std::function<void()> fn) {
  int id = nextId_++;
  hooks_.push_back({id, phase, std::move(fn)});
  return id;
}

void World::RemoveHook(int id) {
  for (auto& h : hooks_)
    if (h.id == id) h.fn = nullptr;  // removed at the next compaction; safe while hooks run
}

void World::runHooks(HookPhase phase) {
  const size_t n = hooks_.size();
  for (size_t i = 0; i < n; ++i) {
    if (hooks_[i].phase == phase && hooks_[i].fn) {
      auto fn = hooks_[i].fn;  // a hook may add hooks
      fn();
    }
  }
  if (phase == HookPhase::EndOfFrame) std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

template <class F> static void forEachComponentIn(Scene& s, F&& f) {
  std::vector<Component*> all;
  for (auto& go : s.objects())
    for (auto& c : go->components()) all.push_back(c.get());
  for (Component* c : all) f(c);
}

void World::SendApplicationPause(bool paused) {
  if (paused) runHooks(HookPhase::ApplicationPause);
  auto notify = [paused](Component* c) {
    if (c->enabledNotified_) c->OnApplicationPause(paused);
  };
  for (auto& s : scenes_) forEachComponentIn(*s, notify);
  forEachComponentIn(*ddolScene_, notify);
}

void World::SendApplicationFocus(bool focused) {
  auto notify = [focused](Component* c) {
    if (c->enabledNotified_) c->OnApplicationFocus(focused);
  };
  for (auto& s : scenes_) forEachComponentIn(*s, notify);
  forEachComponentIn(*ddolScene_, notify);
}

void World::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  runHooks(HookPhase::Quit);
}

// ------------------------------------------------------------ lifecycle ----

Scene* World::sceneForNewObject() {
  if (buildingScene_) return buildingScene_;
  if (!activeScene_) {
    auto s = std::make_unique<Scene>("Untitled");
    s->loaded_ = true;
    activeScene_ = s.get();
    scenes_.push_back(std::move(s));
  }
  return activeScene_;
}

void World::registerTick(Component* c) {
  c->tickIndex_ = static_cast<int>(ticking_.size());
  ticking_.push_back(c);
}

void World::unregisterTick(Component* c) {
  if (c->tickIndex_ >= 0 && static_cast<size_t>(c->tickIndex_) < ticking_.size() &&
      ticking_[static_cast<size_t>(c->tickIndex_)] == c) {
    ticking_[static_cast<size_t>(c->tickIndex_)] = nullptr;
    tickHoles_ = true;
  }
  c->tickIndex_ = -1;
}

void World::compactTickList() {
  if (!tickHoles_) return;
  size_t w = 0;
  for (size_t r = 0; r < ticking_.size(); ++r) {
    if (Component* c = ticking_[r]) {
      c->tickIndex_ = static_cast<int>(w);
      ticking_[w++] = c;
    }
  }
  ticking_.resize(w);
  tickHoles_ = false;
}

void World::refreshLifecycle(Component* c) {
  if (lifecycleHolds_ > 0 || c->destroyed_) return;
  GameObject* go = c->gameObject_;
  auto live = [&] { return go->scene_->live() && go->activeInHierarchy_ && !go->destroyed_ && !c->destroyed_; };
  if (!live()) {
    if (c->enabledNotified_) {
      c->enabledNotified_ = false;
      c->OnDisable();
    }
    return;
  }
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  bool want = live() && c->enabled_;
  if (want && !c->enabledNotified_) {
    c->enabledNotified_ = true;
    c->OnEnable();
    if (c->ticks() && !c->started_ && !c->startQueued_ && c->enabledNotified_) {
      c->startQueued_ = true;
      pendingStarts_.push_back(c);
    }
  } else if (!want && c->enabledNotified_) {
    c->enabledNotified_ = false;
    c->OnDisable();
  }
}

void World::computeActiveFlags(GameObject* go) {
  Transform* parent = go->transform_->parent();
  bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
  go->activeInHierarchy_ = go->activeSelf_ && parentActive;
  for (Transform* child : go->transform_->children()) computeActiveFlags(child->gameObject());
}

void World::refreshHierarchy(GameObject* go) {
  if (go->destroyed_) return;
  // Every flag of the subtree is right before the first notice runs, so an
  // Awake sees its children's real state.
  computeActiveFlags(go);
  if (lifecycleHolds_ > 0) return;
  notifyHierarchy(go);
}

void World::notifyHierarchy(GameObject* go) {
  if (go->destroyed_) return;
  if (!go->activeInHierarchy_) {
    for (auto& c : go->components_)
      if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) stopRoutinesOf(mb);
  }
  for (size_t i = 0; i < go->components_.size(); ++i) refreshLifecycle(go->components_[i].get());
  auto children = go->transform_->children();  // notices may re-parent
  for (Transform* child : children)
    if (child->parent() == go->transform_) notifyHierarchy(child->gameObject());
}

void World::flushStarts() {
  while (!pendingStarts_.empty()) {
    startBatch_.swap(pendingStarts_);
    for (size_t i = 0; i < startBatch_.size(); ++i) {
      Component* c = startBatch_[i];
      if (!c) continue;
      c->startQueued_ = false;
      if (c->enabledNotified_ && !c->started_) {
        c->started_ = true;
        c->Start();
      }
    }
    startBatch_.clear();
  }
}

Component* World::cloneComponent(const Component& src, GameObject* dst, bool isTransform) {
  if (!src.cloner_) {
    Debug::LogError("Instantiate: a component of \"" + src.name() + "\" cannot be copied and was left out");
    return nullptr;
  }
  std::unique_ptr<Component> copy(src.cloner_(src));
  copy->cloner_ = src.cloner_;
  Component* raw = copy.get();
  if (isTransform) {
    dst->replaceTransform(std::move(copy), true);
  } else {
    dst->attach(std::move(copy));
  }
  return raw;
}

// ---------------------------------------------------------- destruction ----

void World::scheduleDestroy(Object* object, float delay) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroyed_) return;
    go->destroyPending_ = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->destroyed_) return;
    c->destroyPending_ = true;
  }
  double at = delay > 0.0f ? time_.time + delay : 0.0;
  destroys_.push_back({object->lifeCell(), object, at});
}

void World::processDestroys() {
  if (destroys_.empty()) return;
  destroyBatch_.swap(destroys_);
  for (auto& d : destroyBatch_) {
    if (!d.cell->alive) continue;
    if (d.at > 0.0 && time_.time < d.at) {
      destroys_.push_back(d);
      continue;
    }
    destroyNow(d.object);
  }
  destroyBatch_.clear();
}

void World::destroyNow(Object* object) {
  if (auto* t = dynamic_cast<Transform*>(object)) {
    Debug::LogError("Destroy: a Transform cannot be destroyed; destroy its object \"" + t->name() + "\"");
    return;
  }
  ++destroyDepth_;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (!go->destroyed_) {
      std::vector<GameObject*> subtree;
      collectSubtree(go, subtree);
      for (GameObject* g : subtree) g->destroyed_ = true;
      // Disable notices first, then destroy notices, as a scene does.
      for (GameObject* g : subtree)
        for (size_t i = 0; i < g->components_.size(); ++i) {
          Component* c = g->components_[i].get();
          if (c->enabledNotified_ && !c->destroyed_) {
            c->enabledNotified_ = false;
            c->OnDisable();
          }
        }
      for (GameObject* g : subtree)
        for (size_t i = 0; i < g->components_.size(); ++i) {
          Component* c = g->components_[i].get();
          if (c->destroyed_) continue;
          c->destroyed_ = true;
          if (c->awoken_) c->OnDestroy();
          unregisterTick(c);
          if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) stopRoutinesOf(mb);
          std::replace(pendingStarts_.begin(), pendingStarts_.end(), c, static_cast<Component*>(nullptr));
          std::replace(startBatch_.begin(), startBatch_.end(), c, static_cast<Component*>(nullptr));
        }
      go->transform_->detachFromParent();
    }
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (!c->destroyed_) {
      if (c->enabledNotified_) {
        c->enabledNotified_ = false;
        c->OnDisable();
      }
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
      unregisterTick(c);
      if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) stopRoutinesOf(mb);
      std::replace(pendingStarts_.begin(), pendingStarts_.end(), c, static_cast<Component*>(nullptr));
      std::replace(startBatch_.begin(), startBatch_.end(), c, static_cast<Component*>(nullptr));
      GameObject* owner = c->gameObject_;
      if (owner && !owner->destroyed_) {
        auto& list = owner->components_;
        for (auto it = list.begin(); it != list.end(); ++it) {
          if (it->get() == c) {
            componentGraveyard_.push_back(std::move(*it));
            list.erase(it);
            break;
          }
        }
      }
    }
  }
  if (--destroyDepth_ == 0) {
    // Free everything only once no notice is running any more.
    auto sweep = [](Scene& s) { std::erase_if(s.objects_, [](const auto& g) { return g->destroyed_; }); };
    for (auto& s : scenes_) sweep(*s);
    sweep(*ddolScene_);
    sweep(*templateScene_);
    componentGraveyard_.clear();
  }
}

void World::destroyAllIn(Scene& scene) {
  std::vector<GameObject*> roots;
  for (auto& go : scene.objects_)
    if (!go->transform_->parent() && !go->destroyed_) roots.push_back(go.get());
  ++destroyDepth_;
  for (GameObject* r : roots) destroyNow(r);
  --destroyDepth_;
  destroyNow(nullptr);  // sweep
}

void World::moveToScene(GameObject* root, Scene& to) {
  std::vector<GameObject*> subtree;
  collectSubtree(root, subtree);
  for (GameObject* g : subtree) {
    Scene* from = g->scene_;
    if (from == &to) continue;
    auto& list = from->objects_;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->get() == g) {
        to.objects_.push_back(std::move(*it));
        list.erase(it);
        break;
      }
    }
    g->scene_ = &to;
  }
}

// --------------------------------------------------------------- scenes ----

bool World::setActiveScene(Scene* scene) {
  if (!scene || !scene->loaded_ || scene == ddolScene_.get() || scene == templateScene_.get()) return false;
  activeScene_ = scene;
  return true;
}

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
  std::erase_if(scenes_, [scene](const auto& s) { return s.get() == scene; });
  if (wasActive) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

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
  for (auto& go : scene.objects_) objects.push_back(go.get());
  for (GameObject* go : objects)
    if (!go->transform_->parent()) refreshHierarchy(go);
  auto callbacks = sceneLoaded_;
  for (auto& [id, cb] : callbacks)
    if (cb) cb(scene, mode);
}

Scene* World::loadSceneNow(const std::string& name, LoadSceneMode mode) {
  auto& reg = sceneRegistry();
  auto it = reg.find(name);
  if (it == reg.end()) {
    Debug::LogError("SceneManager: scene \"" + name + "\" is not registered");
    return nullptr;
  }
  if (mode == LoadSceneMode::Single) {
    auto old = std::move(scenes_);
    scenes_.clear();
    activeScene_ = nullptr;
    for (auto& s : old) destroyAllIn(*s);
    old.clear();
  }
  auto scene = std::make_unique<Scene>(name, it->second.buildIndex);
  Scene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  if (mode == LoadSceneMode::Single || !activeScene_) activeScene_ = raw;
  buildScene(*raw, name, mode);
  return raw;
}

void World::processSceneLoads() {
  if (loads_.empty()) return;
  auto requests = std::move(loads_);
  loads_.clear();
  bool asyncAhead = false;  // background loads finish one at a time, in order
  std::vector<LoadRequest> keep;
  for (auto& r : requests) {
    if (r.unload) {
      unloadScene(sceneByName(r.name));
      if (r.op) r.op->complete();
      continue;
    }
    if (!r.async) {
      loadSceneNow(r.name, r.mode);
      if (r.op) r.op->complete();
      continue;
    }
    if (asyncAhead) {
      keep.push_back(std::move(r));
      continue;
    }
    asyncAhead = true;
    r.framesLoading++;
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
  sceneRegistry()[std::move(name)] = SceneEntry{std::move(builder), buildIndex};
  return true;
}

bool SceneManager::IsRegistered(std::string_view name) {
  return sceneRegistry().find(name) != sceneRegistry().end();
}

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
  auto op = std::make_shared<AsyncOperation>();
  World::current().requestLoad(std::string(name), mode, op, true);
  return op;
}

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
  if (index < 0 || static_cast<size_t>(index) >= s.size()) return nullptr;
  return s[static_cast<size_t>(index)].get();
}
int SceneManager::AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> callback) {
  return World::current().addSceneLoaded(std::move(callback));
}
void SceneManager::RemoveSceneLoaded(int id) { World::current().removeSceneLoaded(id); }

// ------------------------------------------------------------- routines ----

RoutineHandle World::startRoutine(MonoBehaviour* owner, Routine routine) {
  if (!routine.valid()) return {};
  if (owner && (owner->destroyed() || !owner->gameObject() || !owner->gameObject()->activeInHierarchy())) {
    Debug::LogError("Coroutine couldn't be started because the game object '" + owner->name() + "' is inactive");
    return {};
  }
  auto e = std::make_unique<detail::RoutineEntry>();
  e->id = nextRoutineId_++;
  e->handle = routine.release();
  e->owner = owner;
  e->handle.promise().entry = e.get();
  detail::RoutineEntry* raw = e.get();
  routines_.push_back(std::move(e));
  uint64_t id = raw->id;
  resume(raw);
  return RoutineHandle(id);
}

uint64_t World::startChildRoutine(detail::RoutineEntry* parent, Routine routine) {
  if (!routine.valid()) return 0;
  auto e = std::make_unique<detail::RoutineEntry>();
  e->id = nextRoutineId_++;
  e->handle = routine.release();
  e->owner = parent ? parent->owner : nullptr;
  e->handle.promise().entry = e.get();
  detail::RoutineEntry* raw = e.get();
  routines_.push_back(std::move(e));
  uint64_t id = raw->id;
  resume(raw);
  return raw->finished ? 0 : id;
}

void World::resume(detail::RoutineEntry* e) {
  if (e->finished || !e->handle || e->running) return;
  e->kind = detail::WaitKind::None;
  e->pred = nullptr;
  e->op.reset();
  e->running = true;
  e->handle.resume();
  e->running = false;
  if (e->finished) {
    // Stopped from inside itself: its frame can go now.
    if (e->handle) {
      e->handle.destroy();
      e->handle = nullptr;
    }
    routinesFinished_ = true;
    return;
  }
  if (e->handle.done()) finishRoutine(e);
}

void World::finishRoutine(detail::RoutineEntry* e) {
  e->finished = true;
  routinesFinished_ = true;
  if (e->handle) {
    if (auto err = e->handle.promise().error) {
      try {
        std::rethrow_exception(err);
      } catch (const std::exception& ex) {
        Debug::LogError(std::string("Routine failed: ") + ex.what());
      } catch (...) {
        Debug::LogError("Routine failed with an unknown error");
      }
    }
    e->handle.destroy();
    e->handle = nullptr;
  }
  // Whoever waits for it continues now.
  const uint64_t id = e->id;
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    detail::RoutineEntry* w = routines_[i].get();
    if (!w->finished && w->kind == detail::WaitKind::Routine && w->waitOn == id) resume(w);
  }
}

void World::stopRoutine(uint64_t id) {
  for (auto& e : routines_) {
    if (e->id != id || e->finished) continue;
    e->finished = true;
    routinesFinished_ = true;
    if (!e->running && e->handle) {
      e->handle.destroy();
      e->handle = nullptr;
    }
    // A routine waiting for the stopped one goes on next frame.
    for (auto& w : routines_)
      if (!w->finished && w->kind == detail::WaitKind::Routine && w->waitOn == id) {
        w->kind = detail::WaitKind::NextFrame;
        w->frame = static_cast<uint64_t>(time_.frameCount);
      }
    return;
  }
}

void World::stopRoutinesOf(MonoBehaviour* owner) {
  std::vector<uint64_t> ids;
  for (auto& e : routines_)
    if (e->owner == owner && !e->finished) ids.push_back(e->id);
  for (uint64_t id : ids) stopRoutine(id);
  // Entries whose frames are running keep a pointer to the owner; clear it.
  for (auto& e : routines_)
    if (e->owner == owner) e->owner = nullptr;
}

bool World::routineRunning(uint64_t id) const {
  if (id == 0) return false;
  for (auto& e : routines_)
    if (e->id == id) return !e->finished;
  return false;
}

int World::runningRoutineCount() const {
  int n = 0;
  for (auto& e : routines_)
    if (!e->finished) ++n;
  return n;
}

void World::resumeRoutines(detail::WaitKind phase) {
  using detail::WaitKind;
  const size_t n = routines_.size();
  const uint64_t frame = static_cast<uint64_t>(time_.frameCount);
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    detail::RoutineEntry* e = routines_[i].get();
    if (e->finished || e->running) continue;
    bool ready = false;
    if (phase == WaitKind::NextFrame) {
      if (e->frame >= frame) continue;  // waits begun this frame resume next frame
      switch (e->kind) {
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::ScaledTime: ready = time_.time >= e->until; break;
        case WaitKind::UnscaledTime: ready = time_.unscaledTime >= e->until; break;
        case WaitKind::Predicate: ready = !e->pred || e->pred(); break;
        case WaitKind::Operation: ready = !e->op || e->op->isDone(); break;
        default: break;
      }
    } else {
      ready = e->kind == phase;
    }
    if (ready) resume(e);
  }
}

void World::pruneRoutines() {
  if (!routinesFinished_) return;
  routinesFinished_ = false;
  std::erase_if(routines_, [](const auto& e) {
    if (!e->finished || e->running) return false;
    if (e->handle) e->handle.destroy();
    return true;
  });
}

namespace detail {

void setWait(RoutinePromiseBase& p, WaitKind kind, double until, std::function<bool()> pred, AsyncOperationPtr op,
             uint64_t waitOn) {
  RoutineEntry* e = p.entry;
  if (!e) return;
  World& w = World::current();
  e->kind = kind;
  e->until = until;
  e->pred = std::move(pred);
  e->op = std::move(op);
  e->waitOn = waitOn;
  e->frame = static_cast<uint64_t>(w.time().frameCount);
}

double scaledNow() { return World::current().time().time; }
double unscaledNow() { return World::current().time().unscaledTime; }

uint64_t startChild(RoutinePromiseBase& parent, Routine routine) {
  return World::current().startChildRoutine(parent.entry, std::move(routine));
}

bool routineRunning(uint64_t id) {
  World* w = World::currentOrNull();
  return w && w->routineRunning(id);
}

}  // namespace detail

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// ----------------------------------------------------------------- time ----

namespace {
TimeState& ts() { return World::current().time(); }
}  // namespace

float Time::deltaTime() { return ts().inFixedStep ? ts().fixedDeltaTime : ts().deltaTime; }
float Time::unscaledDeltaTime() { return ts().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return ts().fixedDeltaTime; }
void Time::setFixedDeltaTime(float s) {
  if (s > 0.0f) ts().fixedDeltaTime = s;
}
float Time::timeScale() { return ts().timeScale; }
void Time::setTimeScale(float scale) { ts().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::time() { return static_cast<float>(ts().inFixedStep ? ts().fixedTime : ts().time); }
double Time::timeAsDouble() { return ts().inFixedStep ? ts().fixedTime : ts().time; }
float Time::unscaledTime() { return static_cast<float>(ts().unscaledTime); }
double Time::unscaledTimeAsDouble() { return ts().unscaledTime; }
float Time::fixedTime() { return static_cast<float>(ts().fixedTime); }
float Time::realtimeSinceStartup() {
  TimeState& t = ts();
  if (t.virtualClock) return static_cast<float>(t.unscaledTime);
  return static_cast<float>(steadySeconds() - t.realtimeStart);
}
int Time::frameCount() { return ts().frameCount; }
bool Time::inFixedTimeStep() { return ts().inFixedStep; }
float Time::maximumDeltaTime() { return ts().maximumDeltaTime; }

}  // namespace engine
