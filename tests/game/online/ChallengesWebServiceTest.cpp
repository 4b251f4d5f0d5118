// The challenge facade as the game has it now: the internet check answers
// once, on the main thread, within its wall-clock time-out; the challenge
// operations answer nothing on the next frame.
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/WallClock.h"
#include "game/online/ChallengesWebService.h"
#include "tests/support/WorldFixture.h"

namespace {

class ChallengesWebServiceTest : public testsupport::WorldFixture {
 protected:
  ChallengesWebServiceTest()
      : service(engine::GameObject::Create("ChallengesWebService")->AddComponent<ChallengesWebService>()) {}
  ~ChallengesWebServiceTest() override {
    *release = true;
    ChallengesWebService::SetProbeForTests({});
  }

  ChallengesWebService* service;
  std::shared_ptr<std::atomic<bool>> release = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(ChallengesWebServiceTest, InternetCheckAnswersOnceWithTheProbeOrTheTimeOut) {
  ChallengesWebService::SetProbeForTests([] { return true; });
  int answers = 0;
  bool reachable = false;
  service->GetInternetConnectionAvailable([&](bool ok) {
    ++answers;
    reachable = ok;
    EXPECT_TRUE(engine::MainThreadQueue::OnMainThread());
  });
  ASSERT_TRUE(RunUntil([&] { return answers > 0; }, 600));
  EXPECT_TRUE(reachable);
  RunUntil([] { return false; }, 10);
  EXPECT_EQ(answers, 1);

  // A probe that hangs: false once 3 s of wall time have passed; a newer
  // check replaces the pending callback.
  auto hold = release;
  ChallengesWebService::SetProbeForTests([hold] {
    while (!*hold) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
  });
  int first = 0;
  std::optional<bool> second;
  service->GetInternetConnectionAvailable([&](bool) { ++first; });
  service->GetInternetConnectionAvailable([&](bool ok) { second = ok; });
  RunUntil([] { return false; }, 5);
  EXPECT_FALSE(second);
  engine::WallClock::AdvanceForTests(ChallengesWebService::kInternetTimeout + 0.1);
  ASSERT_TRUE(RunUntil([&] { return second.has_value(); }, 60));
  EXPECT_FALSE(*second);
  EXPECT_EQ(first, 0);
  *release = true;
}

TEST_F(ChallengesWebServiceTest, ChallengeOperationsAnswerNothingOnTheNextFrame) {
  int started = 0, players = 0, finished = 0;
  service->StartChallange("friend", "{}", "{}", [&](std::shared_ptr<ChallengesWebService::Challenge> c) {
    EXPECT_EQ(c, nullptr);
    ++started;
  });
  service->GetPlayerByFacebookId("friend", [&](std::shared_ptr<ChallengesWebService::PlayerSocial> p) {
    EXPECT_EQ(p, nullptr);
    ++players;
  });
  service->FinishChallange(std::make_shared<ChallengesWebService::Challenge>(), true, [&](bool) { ++finished; });
  EXPECT_EQ(started + players, 0);
  RunUntil([] { return false; }, 3);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(players, 1);
  EXPECT_EQ(finished, 0);
}

}  // namespace
