#pragma once
// Delivers the backend SDK's events (tokens, messages, received links) on
// pool threads, one at a time and in the order they were raised, as the
// phone's SDK does from its own thread.
//
// Handlers are added and removed under the same lock that is held while one
// is called, so once Remove() returns (on any other thread) that handler is
// never called again: a component may unsubscribe in OnDestroy and go.
// Handlers must not wait for the main thread.
#include <deque>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

class BackendSdkEventQueue {
 public:
  // Queues `deliver`, which runs on a pool thread under the delivery lock.
  void Post(std::function<void()> deliver);
  // The lock that handler lists of the SDK's parts share with delivery.
  std::recursive_mutex& deliveryLock() { return deliveryLock_; }
  // Drops events not yet delivered.
  void Clear();

 private:
  void Drain();

  std::mutex queueMutex_;
  std::deque<std::function<void()>> pending_;
  bool draining_ = false;
  std::recursive_mutex deliveryLock_;
};

namespace backend_detail {

// Calls the handler subscribed under `id`, if it still is.
template <class H, class... A>
void CallOne(const std::vector<std::pair<int, H>>& list, int id, const A&... args) {
  for (const auto& [hid, handler] : list) {
    if (hid != id) continue;
    H copy = handler;  // outlives its own removal
    if (copy) copy(args...);
    return;
  }
}

// Calls every handler of an (id, handler) list that is still subscribed when
// its turn comes, so a handler may remove itself or another one.
template <class H, class... A>
void CallEach(const std::vector<std::pair<int, H>>& list, const A&... args) {
  std::vector<int> ids;
  ids.reserve(list.size());
  for (const auto& entry : list) ids.push_back(entry.first);
  for (int id : ids) CallOne(list, id, args...);
}

template <class H>
void RemoveById(std::vector<std::pair<int, H>>& list, int id) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->first == id) {
      list.erase(it);
      return;
    }
}

}  // namespace backend_detail

}  // namespace engine
