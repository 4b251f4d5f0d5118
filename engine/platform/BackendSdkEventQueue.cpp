#include "engine/platform/BackendSdkEventQueue.h"

#include "engine/core/WorkerPool.h"

namespace engine {

void BackendSdkEventQueue::Post(std::function<void()> deliver) {
  bool start = false;
  {
    std::lock_guard lock(queueMutex_);
    pending_.push_back(std::move(deliver));
    if (!draining_) draining_ = start = true;
  }
  if (start) WorkerPool::Shared().Submit([this] { Drain(); });
}

void BackendSdkEventQueue::Clear() {
  std::lock_guard lock(queueMutex_);
  pending_.clear();
}

void BackendSdkEventQueue::Drain() {
  for (;;) {
    std::function<void()> next;
    {
      std::lock_guard lock(queueMutex_);
      if (pending_.empty()) {
        draining_ = false;
        return;
      }
      next = std::move(pending_.front());
      pending_.pop_front();
    }
    std::lock_guard delivery(deliveryLock_);
    next();
  }
}

}  // namespace engine
