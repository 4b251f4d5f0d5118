// The routine scheduler: World's routine members, the awaitables' hooks into
// it, and Routine's own ownership of its coroutine frame.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"

namespace engine {

// An owner whose game object is inactive or gone gets an empty handle, and the refused routine's
// frame is freed with the parameter. A null owner skips the check.
RoutineHandle World::startRoutine(MonoBehaviour* owner, Routine routine) {
  if (!routine.valid()) return {};
  if (owner && (owner->destroyed() || !owner->gameObject() || !owner->gameObject()->activeInHierarchy())) {
    Debug::LogError("Coroutine couldn't be started because the game object '" + owner->name() + "' is inactive");
    return {};
  }
  return RoutineHandle(launch(owner, std::move(routine)));
}

// The child takes its parent's owner, so stopRoutinesOf reaches both. A child that ran to its end
// inside launch answers 0, which tells the awaiter not to suspend: nothing would be left to wake
// it.
uint64_t World::startChildRoutine(detail::RoutineEntry* parent, Routine routine) {
  if (!routine.valid()) return 0;
  const uint64_t id = launch(parent ? parent->owner : nullptr, std::move(routine));
  return routineRunning(id) ? id : 0;
}

// The entry joins routines_ before the first resume, so the body can already be found by its id,
// and its heap address stays put when the vector grows.
uint64_t World::launch(MonoBehaviour* owner, Routine routine) {
  auto e = std::make_unique<detail::RoutineEntry>();
  e->id = nextRoutineId_++;
  e->handle = routine.release();
  e->owner = owner;
  e->handle.promise().entry = e.get();
  detail::RoutineEntry* raw = e.get();
  routines_.push_back(std::move(e));
  const uint64_t id = raw->id;
  resume(raw);  // may add routines, so `raw` is not used after this
  return id;
}

void World::resume(detail::RoutineEntry* e) {
  if (e->finished || !e->handle || e->running) return;
  e->kind = detail::WaitKind::None;
  e->pred = nullptr;
  e->op.reset();
  // While this is set, stopRoutine only marks the entry, since a coroutine frame must not be
  // destroyed while it executes.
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
    // An exception ends here as a log line; routines waiting for this one continue as after a
    // normal end.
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
  // Resumed waiters may start routines and grow the vector, hence indexes and a fixed count. A
  // waiter that ends in turn wakes its own waiters, so a chain unwinds within one call.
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
        // resumeRoutines needs a frame number above this one: stopped in frame 10, the waiter goes
        // on in frame 11.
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

// An id whose entry has been pruned is not found and answers false, so a handle may outlive its
// routine.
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

// The NextFrame phase tests frame, time, predicate and operation waits; another phase wakes the
// entries whose kind equals it. Waits on a routine are left to finishRoutine and stopRoutine.
// Routines started during the pass lie beyond `n` and are not visited.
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
        case WaitKind::WallTime: ready = WallClock::Now() >= e->until; break;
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
  // Cleared before the sweep: an entry kept because it is still running raises the flag again when
  // resume sees it finished.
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

// Reads the field that resumeRoutines compares with `until`; Time::time() would answer the fixed
// clock inside a fixed step.
double scaledNow() { return World::current().time().time; }
double unscaledNow() { return World::current().time().unscaledTime; }
double wallNow() { return WallClock::Now(); }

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
    // The frame held so far is freed before the new one is taken, so without the self test a
    // self-move would destroy the frame being kept.
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  // release() leaves the handle null, so this frees just a frame that was not handed to the
  // scheduler.
  if (handle_) handle_.destroy();
}

}  // namespace engine
