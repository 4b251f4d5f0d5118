/*
 * Collects jobs from any thread under a lock, and Drain runs them on whichever thread calls it.
 */
#include "engine/core/MainThreadQueue.h"

#include <atomic>
#include <thread>

namespace engine {
namespace {
std::atomic<std::thread::id> g_mainThread{};
}  // namespace

void MainThreadQueue::MarkMainThread() { g_mainThread.store(std::this_thread::get_id()); }

bool MainThreadQueue::OnMainThread() {
  std::thread::id main = g_mainThread.load();
  // A default id means no thread is marked yet, and then every thread passes.
  return main == std::thread::id() || main == std::this_thread::get_id();
}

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
    // Jobs run outside the lock, so a job may call Post; its new job lands in pending_ for the
    // next drain.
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
