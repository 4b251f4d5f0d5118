/*
 * Checks the hand-off from pool threads to the main thread: a job posts a closure to the shared
 * queue, and World::Frame later runs it on the thread that calls Frame. Closures run on that one
 * thread, so the plain vector needs no lock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/WorkerPool.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

TEST(ThreadsTest, PoolWorkPostsBackToTheMainThreadAtTheNextFrame) {
  World world;
  const auto mainId = std::this_thread::get_id();
  std::vector<int> order;
  std::atomic<int> onPool{0};
  WorkerPool pool(3);
  for (int i = 0; i < 20; ++i) {
    pool.Submit([&, i] {
      if (pool.OnWorkerThread()) ++onPool;
      MainThreadQueue::Instance().Post([&, i] {
        EXPECT_EQ(std::this_thread::get_id(), mainId);
        order.push_back(i);
      });
    });
  }
  // All 20 closures must be queued before the frame, or it might drain only some.
  pool.WaitIdle();
  EXPECT_EQ(onPool.load(), 20);
  EXPECT_TRUE(order.empty());  // nothing runs until a frame starts
  world.Frame(0.016f);
  EXPECT_EQ(order.size(), 20u);
}

TEST(ThreadsTest, JobsPostedWhileDrainingWaitForTheNextFrame) {
  World world;
  int ran = 0;
  MainThreadQueue::Instance().Post([&] {
    ++ran;
    MainThreadQueue::Instance().Post([&] { ++ran; });
  });
  world.Frame(0.016f);
  EXPECT_EQ(ran, 1);
  world.Frame(0.016f);
  EXPECT_EQ(ran, 2);
}

}  // namespace
