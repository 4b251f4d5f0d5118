// The game's event bus over the engine messenger: names, order, payloads,
// and listeners that leave with their component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messenger.h"
#include "game/core/GameMessenger.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::Subscription;

class GameMessengerTest : public testsupport::WorldFixture {
 protected:
  void SetUp() override { engine::Messenger::Cleanup(); }
  void TearDown() override { engine::Messenger::Cleanup(); }
};

// A component that listens for as long as it lives.
struct CheckpointCounter : engine::MonoBehaviour {
  CheckpointCounter() = default;
  // Copies authored fields; a copy subscribes for itself when it wakes.
  CheckpointCounter(const CheckpointCounter& other) : engine::MonoBehaviour(other), calls(other.calls) {}
  int* calls = nullptr;
  engine::Subscriptions subs;
  void Awake() override {
    subs.Add(GameMessenger::AddListener(GameMessageType::checkpoint, [this] { ++*calls; }));
  }
};

TEST_F(GameMessengerTest, EventNamesAreTheMessengerNames) {
  // Other parts of the game and stored data meet these names exactly.
  const char* expected[kGameMessageTypeCount] = {
      "overtake",        "baddirectionovertake", "distancemts", "highspeedseconds", "checkpoint",
      "nightcheckpoint", "baddirectionseconds",  "winrace",     "winnightrace",     "extremedie",
      "buybike",         "changepaint",          "buydriver",   "initIngame",       "endIngame",
      "changecamera",    "loadgame",             "shiftGear",   "drunkdriverspawn", "finishStoryLevel",
      "enteredRoadModule", "give_dailygift"};
  for (int i = 0; i < kGameMessageTypeCount; ++i) {
    auto type = static_cast<GameMessageType>(i);
    EXPECT_EQ(ToString(type), expected[i]) << i;
    // A listener added by name on the engine messenger hears the facade.
    int heard = 0;
    Subscription s = engine::Messenger::AddListener<int>(expected[i], [&](int v) { heard = v; });
    GameMessenger::Broadcast(type, i + 100);
    EXPECT_EQ(heard, i + 100) << expected[i];
  }
}

TEST_F(GameMessengerTest, ListenersAreCalledInRegistrationOrderWithThePayload) {
  std::vector<std::string> calls;
  Subscription first = GameMessenger::AddListener(GameMessageType::checkpoint, [&] { calls.push_back("first"); });
  Subscription second = GameMessenger::AddListener(GameMessageType::checkpoint, [&] { calls.push_back("second"); });
  Subscription metres =
      GameMessenger::AddListener(GameMessageType::distancemts, [&](int m) { calls.push_back(std::to_string(m)); });

  GameMessenger::Broadcast(GameMessageType::checkpoint);
  GameMessenger::Broadcast(GameMessageType::distancemts, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "10"}));

  // Removing one takes out exactly that one.
  GameMessenger::RemoveListener(first);
  calls.clear();
  GameMessenger::Broadcast(GameMessageType::checkpoint);
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(GameMessengerTest, BroadcastWithoutListenersDoesNothing) {
  engine::LogCapture log;
  GameMessenger::Broadcast(GameMessageType::loadgame);
  GameMessenger::Broadcast(GameMessageType::changecamera, 2);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(GameMessengerTest, OneEventCarriesOneKindOfCallback) {
  int calls = 0;
  Subscription plain = GameMessenger::AddListener(GameMessageType::winrace, [&] { ++calls; });
  engine::LogCapture log;
  Subscription withInt = GameMessenger::AddListener(GameMessageType::winrace, [&](int) { calls += 10; });
  EXPECT_FALSE(withInt);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "winrace"));
  GameMessenger::Broadcast(GameMessageType::winrace);
  EXPECT_EQ(calls, 1);
}

TEST_F(GameMessengerTest, DestroyedComponentIsNeverCalledAgain) {
  int calls = 0;
  engine::GameObject* go = engine::GameObject::Create("Counter");
  auto* counter = go->AddComponent<CheckpointCounter>();
  counter->calls = &calls;  // read when called, so setting it after Awake is fine

  GameMessenger::Broadcast(GameMessageType::checkpoint);
  EXPECT_EQ(calls, 1);

  engine::Destroy(go);
  world().Frame(1.0f / 60.0f);
  EXPECT_EQ(engine::Messenger::ListenerCount("checkpoint"), 0);
  GameMessenger::Broadcast(GameMessageType::checkpoint);
  EXPECT_EQ(calls, 1);
}

}  // namespace
