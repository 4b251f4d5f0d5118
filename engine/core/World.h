#pragma once
// The running game: loaded scenes, the per-frame lists, routines, time and
// the frame loop. One World is current at a time; runners and test fixtures
// create it, and destroying it destroys every object.
//
// One frame (Frame):
//   input hooks -> main-thread queue -> fixed steps (each: FixedUpdate,
//   physics hooks, WaitForFixedUpdate routines) -> Update -> routines ->
//   scene loading -> LateUpdate -> render hooks -> end-of-frame routines ->
//   deferred destroys -> sweep of everything destroyed -> end-of-frame hooks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Component;
class GameObject;
class MonoBehaviour;
class Scene;

namespace detail {
struct RoutineEntry {
  uint64_t id = 0;
  std::coroutine_handle<Routine::promise_type> handle;
  MonoBehaviour* owner = nullptr;
  WaitKind kind = WaitKind::None;
  double until = 0.0;
  uint64_t frame = 0;  // frame in which the wait began (NextFrame)
  std::function<bool()> pred;
  AsyncOperationPtr op;
  uint64_t waitOn = 0;
  bool finished = false;
  bool running = false;  // its frame is executing now
};
}  // namespace detail

struct TimeState {
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int frameCount = 0;
  bool inFixedStep = false;
  bool virtualClock = true;
  double realtimeStart = 0.0;  // steady-clock seconds at start (windowed)
  double fixedAccumulator = 0.0;
};

enum class HookPhase { Input, PhysicsStep, Render, EndOfFrame, ApplicationPause, Quit };

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& current();
  static World* currentOrNull();

  // Runs one frame of `unscaledDeltaSeconds`.
  void Frame(float unscaledDeltaSeconds);
  // Convenience for tests and the headless runner: n frames of dt each.
  void RunFrames(int n, float dt = 1.0f / 60.0f);

  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }

  // Hooks let engine modules (input, physics, rendering, preferences) take
  // part in the frame without the core knowing them. ApplicationPause hooks
  // run on pause (not on resume); Quit hooks when the runner stops.
  int AddHook(HookPhase phase, std::function<void()> fn);
  void RemoveHook(int id);

  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Runs the Quit hooks once (the runner calls it on the way out).
  void Shutdown();

  // Per-world engine services (physics world, render scene, input state,
  // event system ...), made on first use and destroyed after every object.
  template <class T> T& GetService() {
    auto key = std::type_index(typeid(T));
    auto it = services_.find(key);
    if (it == services_.end()) {
      auto made = std::make_shared<T>();
      T& ref = *made;
      services_.emplace(key, std::move(made));
      serviceOrder_.push_back(key);
      return ref;
    }
    return *static_cast<T*>(it->second.get());
  }
  template <class T> T* FindService() {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // ---- scenes ----
  Scene* activeScene() const { return activeScene_; }
  bool setActiveScene(Scene* scene);
  Scene* sceneByName(std::string_view name) const;
  const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return scenes_; }
  Scene& dontDestroyOnLoadScene() { return *ddolScene_; }
  // Objects of templates live here and never receive notices.
  Scene& templateScene() { return *templateScene_; }
  void requestLoad(std::string name, LoadSceneMode mode, AsyncOperationPtr op, bool async);
  void requestUnload(std::string name, AsyncOperationPtr op);
  // Builds a scene now (the runner's first scene, and tests).
  Scene* loadSceneNow(const std::string& name, LoadSceneMode mode);
  int addSceneLoaded(std::function<void(Scene&, LoadSceneMode)> cb);
  void removeSceneLoaded(int id);

  // ---- objects (used by GameObject and Component) ----
  Scene* sceneForNewObject();
  void refreshLifecycle(Component* c);
  void refreshHierarchy(GameObject* go);
  void computeActiveFlags(GameObject* go);
  void notifyHierarchy(GameObject* go);
  void scheduleDestroy(Object* object, float delay);
  // Destroys now (notices, Refs empty); the memory goes at the end of the frame.
  void destroyNow(Object* object);
  void moveToScene(GameObject* root, Scene& scene);
  // Copies a component onto `dst` (the transform replaces dst's own).
  Component* cloneComponent(const Component& src, GameObject* dst, bool isTransform);
  // While a guard is alive no lifecycle notice runs (cloning, building).
  struct LifecycleHold {
    World* world;
    explicit LifecycleHold(World* w) : world(w) { ++w->lifecycleHolds_; }
    LifecycleHold(const LifecycleHold&) = delete;
    ~LifecycleHold() { --world->lifecycleHolds_; }
  };
  LifecycleHold suspendLifecycle() { return LifecycleHold(this); }

  // ---- routines ----
  RoutineHandle startRoutine(MonoBehaviour* owner, Routine routine);
  uint64_t startChildRoutine(detail::RoutineEntry* parent, Routine routine);
  void stopRoutine(uint64_t id);
  void stopRoutinesOf(MonoBehaviour* owner);
  bool routineRunning(uint64_t id) const;
  int runningRoutineCount() const;

 private:
  friend class GameObject;
  void flushStarts();
  template <class F> void tick(F&& call);
  uint64_t launch(MonoBehaviour* owner, Routine routine);
  void resumeRoutines(detail::WaitKind phaseKind);
  void resume(detail::RoutineEntry* e);
  void finishRoutine(detail::RoutineEntry* e);
  void pruneRoutines();
  void processSceneLoads();
  void processDestroys();
  void disableForDestroy(Component* c);
  void tearDown(Component* c);
  // Frees what was destroyed; only at the end of a frame and with the world.
  void sweepDestroyed();
  void retireScene(std::unique_ptr<Scene> scene);
  void compactTickList();
  void runHooks(HookPhase phase);
  void registerTick(Component* c);
  void unregisterTick(Component* c);
  void buildScene(Scene& scene, const std::string& name, LoadSceneMode mode);
  void unloadScene(Scene* scene);
  void destroyAllIn(Scene& scene);

  TimeState time_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> ddolScene_;
  std::unique_ptr<Scene> templateScene_;
  Scene* activeScene_ = nullptr;
  Scene* buildingScene_ = nullptr;

  std::vector<Component*> ticking_;  // creation order; null slots until compaction
  bool tickHoles_ = false;
  std::vector<Component*> pendingStarts_;
  std::vector<Component*> startBatch_;

  struct PendingDestroy {
    std::shared_ptr<detail::ObjectCell> cell;
    Object* object;
    double at;  // scaled time; 0 = end of this frame
  };
  std::vector<PendingDestroy> destroys_;
  std::vector<PendingDestroy> destroyBatch_;

  std::vector<std::unique_ptr<detail::RoutineEntry>> routines_;
  uint64_t nextRoutineId_ = 1;
  bool routinesFinished_ = false;

  struct LoadRequest {
    std::string name;
    LoadSceneMode mode;
    AsyncOperationPtr op;
    bool async;
    bool unload;
    int framesLoading = 0;
  };
  std::vector<LoadRequest> loads_;
  std::vector<std::pair<int, std::function<void(Scene&, LoadSceneMode)>>> sceneLoaded_;

  struct Hook {
    int id;
    HookPhase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  int nextId_ = 1;
  bool quitRequested_ = false;
  bool shutDown_ = false;
  int lifecycleHolds_ = 0;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::type_index> serviceOrder_;
  // Destroyed but not yet freed: components taken off live objects, and
  // unloaded scenes with their objects.
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<std::unique_ptr<Scene>> retiredScenes_;
  World* previous_ = nullptr;
};

}  // namespace engine
