#include "engine/core/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::Instance() {
  static MainThreadQueue q;
  return q;
}

void MainThreadQueue::Post(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(job));
}

int MainThreadQueue::Drain() {
  {
    std::lock_guard lock(mutex_);
    if (pending_.empty()) return 0;
    running_.swap(pending_);
  }
  int n = 0;
  for (auto& job : running_) {
    if (job) job();
    ++n;
  }
  running_.clear();
  return n;
}

bool MainThreadQueue::Empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

void MainThreadQueue::Clear() {
  std::lock_guard lock(mutex_);
  pending_.clear();
}

}  // namespace engine
