/*
 * Tests broadcasting by event name and, at the end, the seeded random generator. AddListener
 * returns a Subscription that keeps the listener registered while it lives, and Broadcast calls
 * the listeners of a name in the order they joined. The listener table is shared by the whole
 * process, so the fixture empties it after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Messenger.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class MessengerTest : public ::testing::Test {
 protected:
  void TearDown() override { Messenger::Cleanup(); }
};

TEST_F(MessengerTest, BroadcastsInSubscriptionOrderWithTypedArguments) {
  std::vector<int> order;
  // The tens carry the argument and the units the listener, so 31 before 32 proves both the value
  // and the order.
  auto a = Messenger::AddListener<int>("ev", [&](int v) { order.push_back(v * 10 + 1); });
  auto b = Messenger::AddListener<int>("ev", [&](int v) { order.push_back(v * 10 + 2); });
  std::string joined;
  auto c = Messenger::AddListener<std::string, int, float>(
      "three", [&](std::string s, int i, float f) { joined = s + std::to_string(i) + std::to_string(static_cast<int>(f)); });
  Messenger::Broadcast<int>("ev", 3);
  // The types are spelled out because "x" would otherwise be deduced as a character pointer and
  // not match the listener's std::string.
  Messenger::Broadcast<std::string, int, float>("three", "x", 1, 2.0f);
  EXPECT_EQ(order, (std::vector<int>{31, 32}));
  EXPECT_EQ(joined, "x12");
  Messenger::Broadcast("nobody");  // no listener: nothing happens
}

TEST_F(MessengerTest, ListenersMayJoinOrLeaveDuringBroadcast) {
  std::vector<std::string> calls;
  // Both are declared ahead of the first listener, because its lambda captures them by reference
  // and changes them during the broadcast.
  Subscription second;
  Subscription late;
  auto first = Messenger::AddListener<>("ev", [&] {
    calls.push_back("first");
    second.Reset();  // leaves before its turn: not called
    // The check keeps the second broadcast from adding another. A listener that joins during a
    // broadcast is first called by the next one.
    if (!late) late = Messenger::AddListener<>("ev", [&] { calls.push_back("late"); });
  });
  second = Messenger::AddListener<>("ev", [&] { calls.push_back("second"); });
  Messenger::Broadcast("ev");
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  Messenger::Broadcast("ev");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(MessengerTest, SubscriptionRemovesOnDestructionAndMismatchIsLogged) {
  LogCapture log;
  {
    auto s = Messenger::AddListener<int>("ev", [](int) {});
    EXPECT_EQ(Messenger::ListenerCount("ev"), 1);
    // The first listener fixed the name's signature as int, so a float listener is refused and
    // gets an empty Subscription.
    auto wrong = Messenger::AddListener<float>("ev", [](float) {});
    EXPECT_FALSE(wrong);
    // A broadcast with other argument types is logged and calls nobody.
    Messenger::Broadcast<std::string>("ev", "text");
  }
  EXPECT_EQ(Messenger::ListenerCount("ev"), 0);
  EXPECT_EQ(log.count("different signature"), 1);
  EXPECT_EQ(log.count("signature its listeners do not take"), 1);
  Subscription empty;
  // Removing an empty Subscription is allowed.
  Messenger::RemoveListener(empty);
  auto s = Messenger::AddListener<>("other", [] {});
  Messenger::RemoveListener(s);
  auto t = Messenger::AddListener<>("other2", [] {});
  // Empties the table while t still believes it is registered, which sets up the failed removal.
  Messenger::Cleanup();
  Messenger::RemoveListener(t);  // removal from an empty name: logged, no crash
  EXPECT_TRUE(log.contains(LogLevel::Error, "has no listeners"));
}

// The messenger is the main thread's: a broadcast from a pool thread stops a
// debug build, and a release build logs it and calls nobody.
TEST_F(MessengerTest, BroadcastOffTheMainThreadReachesNoListener) {
  World world;  // marks this thread as the main thread
  int calls = 0;
  auto s = Messenger::AddListener<>("ev", [&] { ++calls; });
  // Joining at once means the broadcast is over before the caller looks at the count.
  auto broadcastFromAnotherThread = [] { std::thread([] { Messenger::Broadcast("ev"); }).join(); };
#ifdef NDEBUG
  LogCapture log;
  broadcastFromAnotherThread();
  EXPECT_TRUE(log.contains(LogLevel::Error, "used off the main thread"));
#else
  // The threadsafe style runs the death test in a freshly started process, so the expected abort
  // does not touch this one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(broadcastFromAnotherThread(), "main thread only");
#endif
  EXPECT_EQ(calls, 0);
  Messenger::Broadcast("ev");
  EXPECT_EQ(calls, 1);
}

TEST(RandomTest, SeededSequenceIsFixedAndRangesHoldTheirEnds) {
  RandomGenerator a(1234), b(1234);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextUInt(), b.NextUInt());
  // Pinned: stored ghost runs depend on this exact sequence.
  RandomGenerator g(42);
  std::vector<int> draws;
  for (int i = 0; i < 5; ++i) draws.push_back(g.Range(0, 100));
  EXPECT_EQ(draws, (std::vector<int>{83, 62, 95, 47, 94}));
  RandomGenerator h(42);
  // A raw draw is pinned too, which separates a change in the generator from a change in how Range
  // maps its output.
  EXPECT_EQ(h.NextUInt(), 4076870683u);
  // The bounds start on the wrong sides, so the first draw replaces both. With 20000 draws over
  // six values, missing either end is practically impossible.
  int lo = 100, hi = -100;
  for (int i = 0; i < 20000; ++i) {
    int v = g.Range(-3, 3);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    float f = g.Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_EQ(lo, -3);
  EXPECT_EQ(hi, 2);  // upper end excluded
  EXPECT_EQ(g.Range(5, 5), 5);
  // An empty or reversed range gives its first argument.
  EXPECT_EQ(g.Range(7, 3), 7);
}

}  // namespace
