#pragma once
// A UI notice with listeners (button clicks, value changes, page changes).
// Listeners run in the order they were added. A listener may add or remove
// listeners while the notice runs: removed ones are skipped, added ones run
// from the next Invoke.
//
// A copy keeps the listeners: object templates are wired once, and a Ref
// captured by value in a listener is rebound to the copy on Instantiate.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent& other) : nextId_(other.nextId_) {
    for (const auto& e : other.entries_)
      if (e->fn) entries_.push_back(std::make_shared<Entry>(e->id, e->fn));
  }
  UiEvent& operator=(const UiEvent& other) {
    if (this != &other) {
      UiEvent copy(other);
      entries_ = std::move(copy.entries_);
      nextId_ = copy.nextId_;
    }
    return *this;
  }

  // Answers an id for RemoveListener.
  int AddListener(Listener fn) {
    int id = nextId_++;
    entries_.push_back(std::make_shared<Entry>(id, std::move(fn)));
    return id;
  }
  void RemoveListener(int id) {
    for (auto& e : entries_)
      if (e->id == id) e->fn = nullptr;
    compact();
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e->fn = nullptr;
    entries_.clear();
  }
  int listenerCount() const {
    int n = 0;
    for (const auto& e : entries_)
      if (e->fn) ++n;
    return n;
  }

  void Invoke(Args... args) {
    // Entries are shared so that a listener removing another (or destroying
    // the owner of this event) leaves this loop's snapshot valid.
    auto snapshot = entries_;
    for (auto& e : snapshot) {
      if (!e->fn) continue;
      auto fn = e->fn;  // the listener may remove itself while running
      fn(args...);
    }
  }

 private:
  struct Entry {
    // Built in place: a listener's captured Refs are copied once, where they
    // stay (Instantiate rebinds them at that address).
    Entry(int i, Listener f) : id(i), fn(std::move(f)) {}
    int id;
    Listener fn;
  };
  void compact() {
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->fn; });
  }
  std::vector<std::shared_ptr<Entry>> entries_;
  int nextId_ = 1;
};

}  // namespace engine
