#pragma once
// A small fixed pool of worker threads for blocking work (HTTP, file probes,
// the platform stand-ins' pool-thread answers). Jobs run in submission order
// per worker; nothing is assumed about order across workers.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();  // finishes queued jobs, then joins
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The process-wide pool (4 threads), started on first use.
  static WorkerPool& Shared();

  void Submit(std::function<void()> job);
  // Blocks until every job submitted so far has finished.
  void WaitIdle();
  // True when called from one of this pool's threads.
  bool OnWorkerThread() const;

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  int busy_ = 0;
  bool stopping_ = false;
};

}  // namespace engine
