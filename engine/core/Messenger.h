#pragma once
// Named events with zero to three typed arguments. Listeners are called in
// subscription order; a listener may subscribe or leave during a broadcast
// (a listener that leaves is not called later in that broadcast; one that
// joins is called from the next broadcast on). The first subscription fixes
// an event's signature: a listener or broadcast with another signature is a
// logged error and does nothing. The table is global and outlives scenes.
//
//   Subscription s = Messenger::AddListener<int>("scored", [this](int n) { ... });
//   Messenger::Broadcast<int>("scored", 3);
//
// A Subscription removes its listener when destroyed (or on Reset()).
//
// Main thread only: listeners, broadcasts and subscriptions are used on the
// game's main thread. Debug builds stop on any other thread, and a release
// build logs and sends nothing from there (a broadcast on another thread
// could call a listener after its subscription has gone). Work on pool threads hands its result over through
// MainThreadQueue and broadcasts from there.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::string name, uint64_t id) : name_(std::move(name)), id_(id) {}
  Subscription(Subscription&& o) noexcept : name_(std::move(o.name_)), id_(o.id_) { o.id_ = 0; }
  Subscription& operator=(Subscription&& o) noexcept;
  // A copy (a component cloned by Instantiate) starts without the listener:
  // the copy subscribes for itself when it wakes.
  Subscription(const Subscription&) {}
  Subscription& operator=(const Subscription& o) {
    if (this != &o) Reset();
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset();
  explicit operator bool() const { return id_ != 0; }
  const std::string& name() const { return name_; }

 private:
  friend class Messenger;
  std::string name_;
  uint64_t id_ = 0;
};

// A set of subscriptions dropped together (a component's listeners). A copy
// starts empty, like a copied Subscription.
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) {}
  Subscriptions& operator=(const Subscriptions& o) {
    if (this != &o) Clear();
    return *this;
  }
  Subscriptions(Subscriptions&&) noexcept = default;
  Subscriptions& operator=(Subscriptions&&) noexcept = default;
  void Add(Subscription s) {
    if (s) list_.push_back(std::move(s));
  }
  void Clear() { list_.clear(); }
  size_t size() const { return list_.size(); }

 private:
  std::vector<Subscription> list_;
};

class Messenger {
 public:
  // The event's argument types are given explicitly:
  // Messenger::AddListener<int>("x", [](int) {}).
  template <class... A, class F>
  static Subscription AddListener(std::string_view name, F&& fn) {
    static_assert(sizeof...(A) <= 3, "at most three arguments");
    return addListener(name, std::type_index(typeid(void (*)(A...))),
                       std::any(std::function<void(A...)>(std::forward<F>(fn))));
  }

  // Allocates nothing once its lists have grown to the listener counts and
  // nesting depths seen (a per-step event costs no memory).
  template <class... A>
  static void Broadcast(std::string_view name, A... args) {
    ListenerList listeners;
    if (!snapshot(name, std::type_index(typeid(void (*)(A...))), listeners.get())) return;  // checks the thread
    for (auto& l : listeners.get()) {
      if (!l->active) continue;
      auto* fn = std::any_cast<std::function<void(A...)>>(&l->fn);
      if (fn && *fn) (*fn)(args...);
    }
  }

  // Removes the subscription's listener; removing from a name that has no
  // listeners is a logged error.
  static void RemoveListener(Subscription& subscription);
  static int ListenerCount(std::string_view name);
  // Drops every listener (tests).
  static void Cleanup();

  struct Listener {
    uint64_t id;
    bool active = true;
    std::any fn;
  };

 private:
  friend class Subscription;
  static Subscription addListener(std::string_view name, std::type_index signature, std::any fn);
  // The listeners of one broadcast, copied into a list lent for its length:
  // one list per nesting depth of broadcasts, kept between broadcasts.
  class ListenerList {
   public:
    ListenerList();
    ~ListenerList();
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    std::vector<std::shared_ptr<Listener>>& get() { return *list_; }

   private:
    std::vector<std::shared_ptr<Listener>>* list_;
  };
  // Copies the event's listeners into `out`; false when there are none (or
  // the signature is not the event's, logged).
  static bool snapshot(std::string_view name, std::type_index signature, std::vector<std::shared_ptr<Listener>>& out);
  static void remove(const std::string& name, uint64_t id, bool logIfMissing);
  // Off the main thread: logs, stops a debug build, answers false.
  static bool requireMainThread(std::string_view name);
};

}  // namespace engine
