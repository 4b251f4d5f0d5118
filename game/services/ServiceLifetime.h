#pragma once
// Lets work that the backend SDK finishes on a pool thread reach a component
// only while the component lives. The component ends its lifetime in
// OnDestroy; End() waits for a continuation that is running, and any later
// one is skipped.
//
//   auto life = lifetime_;  // a std::shared_ptr<ServiceLifetime> member
//   sdk.FetchAsync(..., [this, life](auto outcome) { life->RunIfAlive([&] { OnFetched(outcome); }); });
#include <memory>
#include <mutex>

class ServiceLifetime {
 public:
  static std::shared_ptr<ServiceLifetime> Make() { return std::make_shared<ServiceLifetime>(); }

  template <class F>
  bool RunIfAlive(F&& fn) {
    std::lock_guard lock(mutex_);
    if (!alive_) return false;
    fn();
    return true;
  }
  // Answers now; for main-thread code that only checks.
  bool alive() {
    std::lock_guard lock(mutex_);
    return alive_;
  }
  void End() {
    std::lock_guard lock(mutex_);
    alive_ = false;
  }

 private:
  // Recursive: a continuation may end up ending its own component.
  std::recursive_mutex mutex_;
  bool alive_ = true;
};
