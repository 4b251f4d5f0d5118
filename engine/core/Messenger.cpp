/*
 * Maps event names to listener lists in one global table and hands out subscriptions that remove
 * their listener by name and id. A broadcast first takes a snapshot of the list under the lock,
 * then calls the listeners with the lock released, so they may change the table. The active flag,
 * shared between table and snapshot, tells a running broadcast who has left.
 */
#include "engine/core/Messenger.h"

#include <cassert>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {
namespace {

struct Event {
  std::type_index signature = std::type_index(typeid(void));
  std::vector<std::shared_ptr<Messenger::Listener>> listeners;
};

// The lock keeps the table whole if a release build is misused off the main
// thread; it does not make listeners safe to call there (see Messenger.h).
struct Table {
  std::recursive_mutex mutex;
  std::map<std::string, Event, std::less<>> events;
  // Starts at 1 because id 0 marks an empty Subscription.
  uint64_t nextId = 1;
};

Table& table() {
  static Table t;
  return t;
}

}  // namespace

Subscription& Subscription::operator=(Subscription&& o) noexcept {
  if (this != &o) {
    // The listener held so far is dropped before the new name and id overwrite what is needed to
    // find it.
    Reset();
    name_ = std::move(o.name_);
    id_ = o.id_;
    o.id_ = 0;
  }
  return *this;
}

void Subscription::Reset() {
  if (id_ != 0) {
    // Quiet when missing, because Cleanup may already have emptied the table.
    Messenger::remove(name_, id_, false);
    id_ = 0;
  }
}

bool Messenger::requireMainThread(std::string_view name) {
  if (MainThreadQueue::OnMainThread()) return true;
  Debug::LogError("Messenger: \"" + std::string(name) + "\" used off the main thread; post the work to the main thread");
  // The negated literal is always false, so the assert fires whenever it is compiled in; with
  // NDEBUG the log and the false result remain.
  assert(!"Messenger is used on the main thread only");
  return false;
}

Subscription Messenger::addListener(std::string_view name, std::type_index signature, std::any fn) {
  requireMainThread(name);
  Table& t = table();
  std::lock_guard lock(t.mutex);
  auto it = t.events.find(name);
  if (it == t.events.end()) {
    it = t.events.emplace(std::string(name), Event{}).first;
    it->second.signature = signature;
  } else if (it->second.listeners.empty()) {
    // An event whose last listener left keeps its entry, and the next subscriber may give it a new
    // signature.
    it->second.signature = signature;
  } else if (it->second.signature != signature) {
    Debug::LogError("Messenger: listener for \"" + std::string(name) +
                    "\" has a different signature than the event's; not added");
    return {};
  }
  uint64_t id = t.nextId++;
  it->second.listeners.push_back(std::make_shared<Listener>(Listener{id, true, std::move(fn)}));
  return Subscription(std::string(name), id);
}

namespace {

using ListenerVector = std::vector<std::shared_ptr<Messenger::Listener>>;

// The lists lent to broadcasts on this thread, by nesting depth.
struct ListPool {
  // Held by pointer so that a nested broadcast can grow this vector without moving the list an
  // outer broadcast is iterating.
  std::vector<std::unique_ptr<ListenerVector>> lists;
  size_t depth = 0;
};

ListPool& pool() {
  thread_local ListPool p;
  return p;
}

}  // namespace

Messenger::ListenerList::ListenerList() {
  ListPool& p = pool();
  if (p.depth == p.lists.size()) p.lists.push_back(std::make_unique<ListenerVector>());
  list_ = p.lists[p.depth++].get();
}

Messenger::ListenerList::~ListenerList() {
  // Lets go of the listeners but keeps the capacity for the next broadcast at this depth.
  list_->clear();
  --pool().depth;
}

bool Messenger::snapshot(std::string_view name, std::type_index signature, ListenerVector& out) {
  // A release build sends nothing from another thread rather than call
  // listeners that may be going away.
  if (!requireMainThread(name)) return false;
  Table& t = table();
  std::lock_guard lock(t.mutex);
  auto it = t.events.find(name);
  if (it == t.events.end() || it->second.listeners.empty()) return false;
  if (it->second.signature != signature) {
    Debug::LogError("Messenger: broadcast of \"" + std::string(name) +
                    "\" with a signature its listeners do not take; nothing sent");
    return false;
  }
  // Copies the shared pointers, so a listener added or erased during the broadcast does not
  // disturb its loop.
  out.assign(it->second.listeners.begin(), it->second.listeners.end());
  return true;
}

void Messenger::remove(const std::string& name, uint64_t id, bool logIfMissing) {
  requireMainThread(name);
  Table& t = table();
  std::lock_guard lock(t.mutex);
  auto it = t.events.find(name);
  if (it == t.events.end() || it->second.listeners.empty()) {
    if (logIfMissing) Debug::LogError("Messenger: remove from \"" + name + "\", which has no listeners");
    return;
  }
  auto& ls = it->second.listeners;
  for (auto li = ls.begin(); li != ls.end(); ++li) {
    if ((*li)->id == id) {
      (*li)->active = false;  // a broadcast in progress skips it
      ls.erase(li);
      return;
    }
  }
  if (logIfMissing) Debug::LogError("Messenger: remove from \"" + name + "\" of a listener it does not have");
}

void Messenger::RemoveListener(Subscription& subscription) {
  if (!subscription) {
    Debug::LogError("Messenger: remove of an empty subscription");
    return;
  }
  remove(subscription.name_, subscription.id_, true);
  // Zero keeps the destructor from removing it a second time.
  subscription.id_ = 0;
}

int Messenger::ListenerCount(std::string_view name) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  auto it = t.events.find(name);
  return it == t.events.end() ? 0 : static_cast<int>(it->second.listeners.size());
}

void Messenger::Cleanup() {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  // Flags are cleared first, since a running broadcast's snapshot outlives the emptied table.
  for (auto& [name, ev] : t.events)
    for (auto& l : ev.listeners) l->active = false;
  t.events.clear();
}

}  // namespace engine
