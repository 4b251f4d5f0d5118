#include "game/services/OnceNotice.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace {

// A failing handler is logged and the others still run; nothing escapes,
// least of all onto the pool thread that raised the notice.
void CallIsolated(const OnceNotice::Handler& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("OnceNotice: a handler failed: ") + e.what());
  } catch (...) {
    engine::Debug::LogError("OnceNotice: a handler failed");
  }
}

}  // namespace

int OnceNotice::Add(Handler handler) {
  {
    std::lock_guard lock(mutex_);
    if (!raised_) {
      int id = nextId_++;
      handlers_.emplace_back(id, std::move(handler));
      return id;
    }
  }
  CallIsolated(handler);
  return 0;
}

void OnceNotice::Remove(int id) {
  std::lock_guard lock(mutex_);
  for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
    if (it->first == id) {
      handlers_.erase(it);
      return;
    }
}

void OnceNotice::Raise() {
  std::vector<std::pair<int, Handler>> calling;
  {
    std::lock_guard lock(mutex_);
    if (raised_) return;
    raised_ = true;
    calling.swap(handlers_);
  }
  // Called outside the lock: a handler may remove itself or add others.
  for (auto& [id, handler] : calling) CallIsolated(handler);
}

bool OnceNotice::raised() const {
  std::lock_guard lock(mutex_);
  return raised_;
}

bool OnceNotice::hasHandlers() const {
  std::lock_guard lock(mutex_);
  return !handlers_.empty();
}
