#pragma once
// Work finished on other threads is posted here and run on the main thread
// at the start of the next frame, in the order it was posted.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  static MainThreadQueue& Instance();

  // The game's main thread is the one that made the running World (each
  // World marks its thread). Safe from any thread; true before any World.
  static void MarkMainThread();
  static bool OnMainThread();

  void Post(std::function<void()> job);
  // Runs every job posted before the call; jobs posted while running wait for
  // the next drain. Returns how many ran.
  int Drain();
  bool Empty() const;
  // Drops pending work (a fresh world in tests).
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  std::vector<std::function<void()>> running_;
};

}  // namespace engine
