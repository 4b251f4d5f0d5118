// The frame-rate sampler keeps an average only for windows longer than a second.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/FramesPerSecond.h"
#include "game/core/Singleton.h"
#include "tests/support/WorldFixture.h"

namespace {

class FramesPerSecondTest : public testsupport::WorldFixture {};

TEST_F(FramesPerSecondTest, WindowsOfASecondOrLessAddNoAverage) {
  struct Case {
    float interval;
    int frames;       // at 60 frames a second
    bool finishByHand;
    size_t averages;
  };
  const Case cases[] = {
      {0.0f, 50, true, 0},   // under a second: too short
      {0.0f, 90, true, 1},   // 1.5 s
      {2.0f, 300, false, 2},  // 5 s in windows of just over 2 s
      {0.5f, 120, false, 0},  // every window too short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    auto* fps = engine::GameObject::Create("FPS")->AddComponent<FramesPerSecond>();
    fps->_interval = c.interval;
    world().RunFrames(c.frames, 1.0f / 60.0f);
    if (c.finishByHand) fps->FinishTest();
    ASSERT_EQ(fps->averages().size(), c.averages);
    for (float a : fps->averages()) EXPECT_NEAR(a, 60.0f, 0.5f);
    engine::DestroyImmediate(fps->gameObject());
  }
}

TEST(SingletonTest, EveryThreadGetsTheSameInstance) {
  struct Counter {
    int value = 0;
  };
  std::vector<Counter*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < seen.size(); ++i)
    threads.emplace_back([&seen, i] { seen[i] = &QzoUtilityKit::Singleton<Counter>::Instance(); });
  for (auto& t : threads) t.join();
  for (Counter* c : seen) EXPECT_EQ(c, seen.front());
}

}  // namespace
