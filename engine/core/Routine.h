#pragma once
// Routines: C++20 coroutines started by a MonoBehaviour and stopped with it.
//
//   engine::Routine iCountdown() {
//     for (int i = 3; i > 0; --i) co_await engine::WaitForSecondsRealtime(0.5f);
//     co_await engine::NextFrame();
//   }
//   StartCoroutine(iCountdown());
//
// A started routine runs at once up to its first wait. Waits for frames,
// seconds (scaled or unscaled), predicates and operations resume in the
// routine phase after Update; WaitForEndOfFrame after rendering;
// WaitForFixedUpdate after the physics step. Waits on work outside the frame
// loop use WaitForWallSeconds. Awaiting another Routine (or the handle of a
// started one) resumes when that one has finished. A routine is stopped by
// handle, by StopAllCoroutines, when its behaviour is destroyed or when its
// object is deactivated.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/AsyncOperation.h"

namespace engine {

class MonoBehaviour;

namespace detail {

enum class WaitKind : uint8_t {
  None,          // runnable now
  NextFrame,     // the routine phase of a later frame
  ScaledTime,    // Time.time >= until
  UnscaledTime,  // Time.unscaledTime >= until
  WallTime,      // WallClock::Now() >= until
  Predicate,     // pred() answers true (checked each frame)
  EndOfFrame,
  FixedUpdate,
  Operation,   // op->isDone()
  Routine,     // the routine with id `waitOn` has finished
};

struct RoutineEntry;

struct RoutinePromiseBase {
  RoutineEntry* entry = nullptr;
  std::exception_ptr error;
};

}  // namespace detail

class Routine {
 public:
  struct promise_type : detail::RoutinePromiseBase {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over (to the scheduler).
  std::coroutine_handle<promise_type> release() {
    auto h = handle_;
    handle_ = nullptr;
    return h;
  }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine starts it (owned by the awaiting routine's behaviour)
  // and resumes when it has finished.
  struct Awaiter;
  Awaiter operator co_await() &&;

 private:
  std::coroutine_handle<promise_type> handle_;
};

// Identifies a started routine; empty when nothing was started.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  bool operator==(const RoutineHandle&) const = default;
  // True while the routine has not finished or been stopped.
  bool running() const;

  struct Awaiter;
  Awaiter operator co_await() const;

 private:
  uint64_t id_ = 0;
};

// ---- awaitables ----

namespace detail {
// Sets the wait of the routine whose promise is `p`; defined in Routine.cpp.
void setWait(RoutinePromiseBase& p, WaitKind kind, double until = 0.0,
             std::function<bool()> pred = nullptr, AsyncOperationPtr op = nullptr, uint64_t waitOn = 0);
double scaledNow();
double unscaledNow();
double wallNow();
uint64_t startChild(RoutinePromiseBase& parent, Routine routine);  // 0 if it finished at once
bool routineRunning(uint64_t id);

template <WaitKind K>
struct SimpleWait {
  bool await_ready() const noexcept { return false; }
  template <class P> void await_suspend(std::coroutine_handle<P> h) { setWait(h.promise(), K); }
  void await_resume() const noexcept {}
};

// Resumes once the clock read by `Now` has gone `seconds` past the start of the wait.
template <class Seconds, WaitKind K, double (*Now)()>
struct TimedWait {
  explicit TimedWait(Seconds seconds) : seconds(seconds) {}
  Seconds seconds;
  bool await_ready() const noexcept { return false; }
  template <class P> void await_suspend(std::coroutine_handle<P> h) { setWait(h.promise(), K, Now() + seconds); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the next frame (the equivalent of yielding nothing).
struct NextFrame : detail::SimpleWait<detail::WaitKind::NextFrame> {};
struct WaitForEndOfFrame : detail::SimpleWait<detail::WaitKind::EndOfFrame> {};
struct WaitForFixedUpdate : detail::SimpleWait<detail::WaitKind::FixedUpdate> {};

// Seconds of scaled time (stretched by Time.timeScale).
struct WaitForSeconds : detail::TimedWait<float, detail::WaitKind::ScaledTime, &detail::scaledNow> {
  using TimedWait::TimedWait;
};

// Seconds of unscaled game time (runs on while the time scale is 0).
struct WaitForSecondsRealtime : detail::TimedWait<float, detail::WaitKind::UnscaledTime, &detail::unscaledNow> {
  using TimedWait::TimedWait;
};

// Seconds of wall time, for a time-out on work outside the frame loop (a
// reply, a plugin's answer); see WallClock.h.
struct WaitForWallSeconds : detail::TimedWait<double, detail::WaitKind::WallTime, &detail::wallNow> {
  using TimedWait::TimedWait;
};

// Resumes in the first frame in which the predicate answers true.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate && predicate(); }
  template <class P> void await_suspend(std::coroutine_handle<P> h) {
    detail::setWait(h.promise(), detail::WaitKind::Predicate, 0.0, predicate);
  }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  explicit WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate || !predicate(); }
  template <class P> void await_suspend(std::coroutine_handle<P> h) {
    auto p = predicate;
    detail::setWait(h.promise(), detail::WaitKind::Predicate, 0.0, [p] { return !p(); });
  }
  void await_resume() const noexcept {}
};

// Waits for an operation to complete: co_await engine::WaitFor(op);
struct WaitFor {
  explicit WaitFor(AsyncOperationPtr op) : op(std::move(op)) {}
  AsyncOperationPtr op;
  bool await_ready() const { return !op || op->isDone(); }
  template <class P> void await_suspend(std::coroutine_handle<P> h) {
    detail::setWait(h.promise(), detail::WaitKind::Operation, 0.0, nullptr, op);
  }
  void await_resume() const noexcept {}
};

struct Routine::Awaiter {
  Routine child;
  bool await_ready() const noexcept { return !child.valid(); }
  template <class P> bool await_suspend(std::coroutine_handle<P> h) {
    uint64_t id = detail::startChild(h.promise(), std::move(child));
    if (id == 0) return false;  // finished without waiting
    detail::setWait(h.promise(), detail::WaitKind::Routine, 0.0, nullptr, nullptr, id);
    return true;
  }
  void await_resume() const noexcept {}
};

inline Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this)}; }

struct RoutineHandle::Awaiter {
  uint64_t id;
  bool await_ready() const { return !detail::routineRunning(id); }
  template <class P> void await_suspend(std::coroutine_handle<P> h) {
    detail::setWait(h.promise(), detail::WaitKind::Routine, 0.0, nullptr, nullptr, id);
  }
  void await_resume() const noexcept {}
};

inline RoutineHandle::Awaiter RoutineHandle::operator co_await() const { return Awaiter{id_}; }
inline bool RoutineHandle::running() const { return detail::routineRunning(id_); }

}  // namespace engine
