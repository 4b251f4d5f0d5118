/*
 * Drives the frame loop and owns the scenes, with the lifecycle of the objects in them. Frame
 * advances the clocks, runs fixed steps, updates, routines and hooks in a set order, and ends by
 * destroying and freeing. refreshLifecycle compares a component's state with the notices it has
 * had and sends what is due; Start waits in a queue until flushStarts. Destruction has two stages:
 * destroyNow sends notices and ends lives, sweepDestroyed frees the memory. Callbacks may change
 * the world at nearly any point, so loops here work on copies, fixed counts or swapped lists.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Messenger.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"

namespace engine {
namespace {

World* g_current = nullptr;

// Lists a parent before its children, so the notices of destroyNow run in that order too.
void collectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* c : go->transform()->children()) collectSubtree(c->gameObject(), out);
}

}  // namespace

World::World()
    : ddolScene_(std::make_unique<Scene>("DontDestroyOnLoad")),
      templateScene_(std::make_unique<Scene>("Templates")) {
  // Worlds can nest: the destructor makes the previous one current again.
  previous_ = g_current;
  g_current = this;
  ddolScene_->loaded_ = true;
  ddolScene_->dontDestroyOnLoad_ = true;
  // Objects in a scene that is not live get no Awake or OnEnable, so templates stay dormant.
  templateScene_->live_ = false;
  time_.realtimeStart = WallClock::Now();
  MainThreadQueue::MarkMainThread();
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
  // Remaining routine frames are destroyed before the sweep frees the components they may refer
  // to.
  for (auto& e : routines_)
    if (e->handle) e->handle.destroy();
  routines_.clear();
  sweepDestroyed();
  scenes_.clear();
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
  // The count is fixed at the start, so components registered during the pass wait for the next
  // one. Indexing stays valid when the vector grows, and slots emptied by unregisterTick are
  // skipped.
  const size_t n = ticking_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = ticking_[i];
    if (c && c->started_ && c->enabledNotified_) call(c);
  }
}

void World::Frame(float dt) {
  TimeState& t = time_;
  // The negated test turns NaN into 0 as well as negative values.
  if (!(dt >= 0.0f)) dt = 0.0f;
  t.unscaledDeltaTime = dt;
  // The cap applies before the scale: a dt of 0.5 with a maximum of 0.1 and a time scale of 2
  // gives 0.2. Unscaled time still advances by the full 0.5.
  float scaled = std::min(dt, t.maximumDeltaTime) * t.timeScale;
  t.deltaTime = scaled;
  ++t.frameCount;
  t.unscaledTime += dt;
  t.time += scaled;

  runHooks(HookPhase::Input);
  MainThreadQueue::Instance().Drain();

  t.fixedAccumulator += scaled;
  const double step = t.fixedDeltaTime;
  // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over to the next
  // frame. The small tolerance keeps rounding from delaying a step that is due; it can leave a
  // tiny negative remainder, which is reset to 0 after the loop. A step of 0 runs no fixed
  // updates.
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
  // Components enabled during Update, by a routine or by a scene load get their Start before the
  // first LateUpdate.
  flushStarts();
  tick([](Component* c) { c->LateUpdate(); });
  runHooks(HookPhase::Render);
  resumeRoutines(detail::WaitKind::EndOfFrame);
  // Destroying comes before the sweep that frees, and both before the tick list is compacted,
  // since tearing down leaves holes in it.
  processDestroys();
  sweepDestroyed();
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
  // Hooks added during the run are first called the next time their phase runs.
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
  // Gathers the components before calling any, so a notice may add or remove objects without
  // upsetting the walk. Those destroyed meanwhile stay allocated until the sweep.
  std::vector<Component*> all;
  for (auto& go : s.objects())
    for (auto& c : go->components()) all.push_back(c.get());
  for (Component* c : all) f(c);
}

void World::SendApplicationPause(bool paused) {
  // Hooks run only when pausing, ahead of the components; resuming sends just the notices.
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
  // Set before the hooks run, so a quit hook that calls Shutdown again returns at once. The
  // destructor also passes through here.
  shutDown_ = true;
  runHooks(HookPhase::Quit);
}

// ------------------------------------------------------------ lifecycle ----

Scene* World::sceneForNewObject() {
  // A scene under construction takes new objects ahead of the active one. With neither, an
  // "Untitled" scene is made and becomes active.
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
    // Leaves a hole instead of erasing, so a tick pass under way neither skips nor repeats a
    // component. The stored index makes removal independent of the list's length.
    ticking_[static_cast<size_t>(c->tickIndex_)] = nullptr;
    tickHoles_ = true;
  }
  c->tickIndex_ = -1;
}

// Closes the holes while keeping the tick order and updates each moved index: [A, null, C] becomes
// [A, C], with C now at 1.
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

// Safe to repeat: a notice goes out only when the state differs from what the component was last
// told. Each flag is set before its callback, so a nested call from inside the callback does not
// send the same notice twice.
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
  // Checked again because Awake may have deactivated or destroyed the object.
  bool want = live() && c->enabled_;
  if (want && !c->enabledNotified_) {
    c->enabledNotified_ = true;
    c->OnEnable();
    // OnEnable may have disabled the component again, hence the second look at enabledNotified_.
    // Only components that tick are queued for Start.
    if (c->ticks() && !c->started_ && !c->startQueued_ && c->enabledNotified_) {
      c->startQueued_ = true;
      pendingStarts_.push_back(c);
    }
  } else if (!want && c->enabledNotified_) {
    c->enabledNotified_ = false;
    c->OnDisable();
  }
}

// Works from the top down: each child reads the flag its parent has just been given. The parent of
// the starting object must already be right.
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
  // While notices are on hold the flags are still brought up to date; only the callbacks are left
  // out.
  if (lifecycleHolds_ > 0) return;
  notifyHierarchy(go);
}

void World::notifyHierarchy(GameObject* go) {
  if (go->destroyed_) return;
  if (!go->activeInHierarchy_) {
    // Routines stop when their object becomes inactive. Disabling just the component does not stop
    // them here.
    for (auto& c : go->components_)
      if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) stopRoutinesOf(mb);
  }
  // A notice may destroy components of this object, which leave the list at
  // once; the ones taken here stay allocated until the end of the frame.
  // (One added by a notice has had its own notices when it was added.)
  for (Component* c : go->componentsNow()) refreshLifecycle(c);
  auto children = go->transform_->children();  // notices may re-parent
  for (Transform* child : children)
    if (child->parent() == go->transform_) notifyHierarchy(child->gameObject());
}

void World::flushStarts() {
  // A Start may enable further components; they land in pendingStarts_ and are handled by another
  // round before this returns. The batch is a member so that tearDown can blank entries destroyed
  // before their turn.
  while (!pendingStarts_.empty()) {
    startBatch_.swap(pendingStarts_);
    for (size_t i = 0; i < startBatch_.size(); ++i) {
      Component* c = startBatch_[i];
      if (!c) continue;
      // Cleared even when Start is not called, so a component disabled in the meantime can be
      // queued again when it is next enabled.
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
  // Passing the cloner on lets the copy be copied in turn.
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
  // A due time of 0 means the next processDestroys. With a delay of 3 at time 12 the object goes
  // once the time reaches 15; this is scaled time, so a time scale of 0 holds it back.
  double at = delay > 0.0f ? time_.time + delay : 0.0;
  destroys_.push_back({object->lifeCell(), object, at});
}

void World::processDestroys() {
  if (destroys_.empty()) return;
  // Swapped out first, so requests made by notices wait for the next call, along with delayed ones
  // that are put back.
  destroyBatch_.swap(destroys_);
  for (auto& d : destroyBatch_) {
    // The life cell is tested before the object is touched, because the object may already have
    // been destroyed and freed.
    if (!d.cell->alive) continue;
    if (d.at > 0.0 && time_.time < d.at) {
      destroys_.push_back(d);
      continue;
    }
    destroyNow(d.object);
  }
  destroyBatch_.clear();
}

void World::disableForDestroy(Component* c) {
  if (c->enabledNotified_ && !c->destroyed_) {
    c->enabledNotified_ = false;
    c->OnDisable();
  }
}

void World::tearDown(Component* c) {
  c->destroyed_ = true;
  // A component that never had Awake gets no OnDestroy.
  if (c->awoken_) c->OnDestroy();
  unregisterTick(c);
  if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) stopRoutinesOf(mb);
  // Blanks the queued entries so flushStarts skips them and no pointer outlives the sweep.
  std::replace(pendingStarts_.begin(), pendingStarts_.end(), c, static_cast<Component*>(nullptr));
  std::replace(startBatch_.begin(), startBatch_.end(), c, static_cast<Component*>(nullptr));
}

// What is destroyed gets its notices now and is freed only by the sweep at
// the end of the frame: code that is running (a notice, an Update, a walk
// over a scene) may still hold it, and GameObject.h promises raw pointers
// stay valid until then. Refs read empty at once.
void World::destroyNow(Object* object) {
  if (auto* t = dynamic_cast<Transform*>(object)) {
    Debug::LogError("Destroy: a Transform cannot be destroyed; destroy its object \"" + t->name() + "\"");
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroyed_) return;
    std::vector<GameObject*> subtree;
    collectSubtree(go, subtree);
    // Marking the whole subtree first means a notice that destroys another object of it returns
    // without doing anything.
    for (GameObject* g : subtree) g->destroyed_ = true;
    // Disable notices first, then destroy notices, as a scene does. The
    // component lists of destroyed objects no longer change.
    for (GameObject* g : subtree)
      for (size_t i = 0; i < g->components_.size(); ++i) disableForDestroy(g->components_[i].get());
    for (GameObject* g : subtree)
      for (size_t i = 0; i < g->components_.size(); ++i)
        if (Component* c = g->components_[i].get(); !c->destroyed_) tearDown(c);
    go->transform_->detachFromParent();
    for (GameObject* g : subtree) {
      g->endLife();
      for (auto& c : g->components_) c->endLife();
    }
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->destroyed_) return;
    disableForDestroy(c);
    tearDown(c);
    GameObject* owner = c->gameObject_;
    // With a destroyed owner the component stays in the list and is freed along with the object;
    // otherwise the graveyard keeps it allocated until the sweep.
    if (owner && !owner->destroyed_) {
      // Out of its object's list now, so searches and later notices miss it.
      auto& list = owner->components_;
      for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
          componentGraveyard_.push_back(std::move(*it));
          list.erase(it);
          break;
        }
      }
    }
    c->endLife();
  }
}

void World::sweepDestroyed() {
  // Taken out first: a destructor may create or destroy objects.
  std::vector<std::unique_ptr<GameObject>> objects;
  auto take = [&objects](Scene& s) {
    for (auto& g : s.objects_)
      if (g->destroyed_) objects.push_back(std::move(g));
    // Moving the pointers out left nulls behind, which are dropped here.
    std::erase(s.objects_, nullptr);
  };
  for (auto& s : scenes_) take(*s);
  take(*ddolScene_);
  take(*templateScene_);
  // Moving leaves the member lists empty, so anything a destructor retires is kept for the next
  // sweep. Components are freed first, then objects, then scenes.
  auto components = std::move(componentGraveyard_);
  auto scenes = std::move(retiredScenes_);
  components.clear();
  objects.clear();
  scenes.clear();
}

void World::retireScene(std::unique_ptr<Scene> scene) { retiredScenes_.push_back(std::move(scene)); }

void World::destroyAllIn(Scene& scene) {
  // Roots are collected first because notices may change the scene's list. Children go with their
  // root, and a root already destroyed by an earlier notice is ignored by destroyNow.
  std::vector<GameObject*> roots;
  for (auto& go : scene.objects_)
    if (!go->transform_->parent() && !go->destroyed_) roots.push_back(go.get());
  for (GameObject* r : roots) destroyNow(r);
}

// Hands ownership of each object in the subtree to the target scene, appended parent first; those
// already there keep their place. No notices are sent from here, so SetParent follows with
// refreshHierarchy.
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

}  // namespace engine
