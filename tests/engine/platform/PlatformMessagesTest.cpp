/*
 * Checks how messages addressed by object name and method name reach their receivers. A sent
 * message is held until a later frame of the world delivers it on the main thread, so the tests
 * send, step frames by hand and compare what a recorder collected.
 */
#include "engine/platform/PlatformMessages.h"

#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/engine/platform/PlatformFixture.h"

using namespace engine;

namespace {

using Received = std::vector<std::pair<std::string, std::string>>;

class PlatformMessagesTest : public platformtest::PlatformFixture {};

TEST_F(PlatformMessagesTest, ArriveAtTheStartOfTheNextFrame) {
  auto* rec = Receiver("Target", {"onDone"});
  world().Frame(1.0f / 60);
  PlatformMessages::Send("Target", "onDone", "a");
  EXPECT_TRUE(rec->received.empty());
  world().Frame(1.0f / 60);
  EXPECT_EQ(rec->received, (Received{{"onDone", "a"}}));
}

TEST_F(PlatformMessagesTest, FromAnotherThreadToo) {
  auto* rec = Receiver("Target", {"onDone"});
  // Joining before the frame runs guarantees that the message has been sent by then, so the test
  // does not depend on thread timing.
  std::thread([] { PlatformMessages::Send("Target", "onDone", "pool"); }).join();
  world().Frame(1.0f / 60);
  EXPECT_EQ(rec->received, (Received{{"onDone", "pool"}}));
}

TEST_F(PlatformMessagesTest, NoReceiverIsNoError) {
  Receiver("Target", {"onDone"});
  LogCapture cap;
  PlatformMessages::Send("Nobody", "onDone", "");
  PlatformMessages::Send("Target", "unknownMethod", "");
  world().RunFrames(2);
  EXPECT_TRUE(cap.lines().empty());
}

TEST_F(PlatformMessagesTest, DelayedMessagesWaitOnUnscaledTime) {
  auto* rec = Receiver("Target", {"onDone"});
  world().Frame(0.1f);
  Time::setTimeScale(0.0f);  // a paused game still gets its answer
  PlatformMessages::SendAfter(0.5f, "Target", "onDone", "late");
  // Four frames add at most 0.4 s, short of the 0.5 s delay. Three more make 0.7 s, or 0.6 s if
  // the first frame only starts the clock, so neither check sits on the rounding edge.
  world().RunFrames(4, 0.1f);  // the clock starts when the message reaches the main thread
  EXPECT_TRUE(rec->received.empty());
  world().RunFrames(3, 0.1f);
  EXPECT_EQ(rec->received, (Received{{"onDone", "late"}}));
  // The time scale is static state and would otherwise stay at zero for later tests.
  Time::setTimeScale(1.0f);
}

TEST_F(PlatformMessagesTest, AFailingHandlerIsLoggedAndTheFrameGoesOn) {
  auto* go = GameObject::Create("Target");
  auto* thrower = go->AddComponent<platformtest::MessageRecorder>(std::vector<std::string>{});
  thrower->AcceptMessage("onDone", [](const std::any&) { throw std::runtime_error("bad answer"); });
  LogCapture cap;
  PlatformMessages::Send("Target", "onDone", "x");
  world().Frame(1.0f / 60);
  EXPECT_TRUE(cap.contains(LogLevel::Error, "Target.onDone failed: bad answer"));
}

}  // namespace
