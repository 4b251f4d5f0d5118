// Achievement progress: game events counted and reported to the games
// service every 5 s and at the end of each race.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/GamesService.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/AchievementIds.h"
#include "game/core/AchievementsManager.h"
#include "game/core/GameMessenger.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using engine::GamesService;
using engine::GameObject;

class AchievementsTest : public servicestest::ServicesFixture {
 protected:
  // The order matters: the handler is signed in before the manager exists, so the manager's first
  // report already meets a signed-in service.
  AchievementsTest() {
    handler = GameObject::Create("GooglePlayServices")->AddComponent<GooglePlayServicesHandler>();
    handler->Init();
    SignIn();
    manager = GameObject::Create("AchievementsManager")->AddComponent<AchievementsManager>();
    world().Frame(1.0f / 60.0f);  // it starts, and its first report finds nothing
  }
  // The speed source is static and may refer to a local variable of the test, so it must not
  // outlive the test.
  ~AchievementsTest() override { AchievementsManager::SetPlayerSpeedSource({}); }

  void SignIn() {
    // Empty means that no answer has come, which the comparison below tells apart from a refused
    // sign-in.
    std::optional<bool> ok;
    handler->Login([&](bool r) { ok = r; });
    world().RunFrames(2);
    ASSERT_EQ(ok, true);
  }
  // Turns seconds into frames of 1/60 s, rounded to the nearest: 5.1 s are 306 frames.
  void Seconds(float seconds) { world().RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Returns a default record if the service does not list the achievement. It relies on the
  // service answering before LoadAchievements returns.
  static engine::GamesAchievement State(eAchievement role) {
    engine::GamesAchievement found;
    // Read signed in, whatever the test's own state.
    GamesService::Instance().LoadAchievements([&](const std::vector<engine::GamesAchievement>& all) {
      for (const auto& a : all)
        if (a.id == AchievementId(role)) found = a;
    });
    return found;
  }
  static int Km() { return State(eAchievement::Distance10km).currentSteps; }
  // The best public score of all time, or -1 if there is none.
  static std::int64_t Leaderboard() {
    std::int64_t best = -1;
    GamesService::Instance().LoadScores(kLeaderboardDistance, engine::LeaderboardStart::TopScores, 1,
                                        engine::LeaderboardCollection::Public, engine::LeaderboardTimeSpan::AllTime,
                                        [&](const std::vector<engine::GamesScore>& scores) {
                                          if (!scores.empty()) best = scores.front().value;
                                        });
    return best;
  }

  GooglePlayServicesHandler* handler = nullptr;
  AchievementsManager* manager = nullptr;
};

TEST_F(AchievementsTest, WholeKilometresAreReportedAndTheRestWaits) {
  struct Report {
    int metres;  // ridden before the report
    int kmReported;
    int metresKept;
  };
  struct Case {
    const char* name;
    std::vector<Report> reports;
    std::int64_t leaderboard;  // at the race's end; -1: no score
  };
  // A kilometre is reported only above 1000 m, so exactly 1000 m stay waiting. In the last case
  // 2500 m give 2 and keep 500; another 600 m make 1100, which give 1 and keep 100. The race total
  // is then 3.
  const std::vector<Case> cases = {
      {"1000 m give nothing", {{1000, 0, 1000}}, 0},
      {"1010 m give a kilometre", {{1010, 1, 10}}, 1},
      {"2500 m, then 600 m", {{2500, 2, 500}, {600, 1, 100}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The service keeps its steps from case to case, so each case compares the difference from
    // here.
    const int before = Km();
    int total = 0;
    for (const Report& r : c.reports) {
      GameMessenger::Broadcast(GameMessageType::distancemts, r.metres);
      manager->ReportAchievements();
      total += r.kmReported;
      EXPECT_EQ(Km() - before, total);
      EXPECT_EQ(manager->distancemts(), r.metresKept);
    }
    for (const AchievementInfo& a : kAchievements) {
      // Skips achievements without steps and the paint one, which counts paints. The others all
      // follow the distance, each stopping at its own total.
      if (a.totalSteps == 0 || a.role == eAchievement::Paint) continue;
      EXPECT_EQ(State(a.role).currentSteps, std::min(Km(), a.totalSteps)) << a.id;
    }
    GameMessenger::Broadcast(GameMessageType::endIngame);
    EXPECT_EQ(manager->totaldistancemts(), 0);
    if (c.leaderboard > 0) {
      // The board returns the best score so far. This works because the cases run in rising order,
      // 0, 1 and 3; a smaller total after a larger one would not show.
      EXPECT_EQ(Leaderboard(), c.leaderboard);
    } else {
      EXPECT_LE(Leaderboard(), 0);
    }
    // The next case starts from nothing kept.
    GameMessenger::Broadcast(GameMessageType::distancemts, -manager->distancemts());
  }
}

TEST_F(AchievementsTest, FlagsAndCheckpointsUnlockTheirAchievements) {
  float kph = 150.0f;
  // The variable is captured by reference, so assigning kph below changes the speed seen by the
  // next overtake.
  AchievementsManager::SetPlayerSpeedSource([&] { return std::optional<float>(kph); });
  GameMessenger::Broadcast(GameMessageType::overtake, 1);
  manager->ReportAchievements();
  EXPECT_FALSE(State(eAchievement::FastOvertake).completed) << "150 km/h is not above 150";
  kph = 150.1f;
  GameMessenger::Broadcast(GameMessageType::overtake, 1);
  manager->ReportAchievements();
  EXPECT_TRUE(State(eAchievement::FastOvertake).completed);

  for (GameMessageType type : {GameMessageType::extremedie, GameMessageType::buybike})
    GameMessenger::Broadcast(type);
  GameMessenger::Broadcast(GameMessageType::changepaint);
  GameMessenger::Broadcast(GameMessageType::changepaint);
  for (int i = 0; i < 3; ++i) GameMessenger::Broadcast(GameMessageType::checkpoint);
  // Waits slightly longer than the report interval instead of calling the report directly, so the
  // manager's own routine is tested too.
  Seconds(AchievementsManager::kReportSeconds + 0.1f);  // the routine's report
  EXPECT_TRUE(State(eAchievement::FastCrash).completed);
  EXPECT_TRUE(State(eAchievement::BikeBought).completed);
  EXPECT_EQ(State(eAchievement::Paint).currentSteps, 1) << "paints between two reports are one step";
  EXPECT_TRUE(State(eAchievement::Checkpoint3).completed);
  EXPECT_FALSE(State(eAchievement::Checkpoint4).completed);

  GameMessenger::Broadcast(GameMessageType::endIngame);
  EXPECT_EQ(manager->checkpoints(), 0) << "the next race counts from the first checkpoint";
}

TEST_F(AchievementsTest, ProgressIsKeptWhileSignedOutAndReportedAfterSignIn) {
  handler->SingOut();
  GameMessenger::Broadcast(GameMessageType::distancemts, 2500);
  GameMessenger::Broadcast(GameMessageType::buybike);
  GameMessenger::Broadcast(GameMessageType::changepaint);
  // Both this report and the one at the end of the race must leave the metres and flags untouched
  // while nobody is signed in.
  manager->ReportAchievements();
  GameMessenger::Broadcast(GameMessageType::endIngame);
  EXPECT_EQ(manager->distancemts(), 2500);

  SignIn();
  // Signing in does not send the kept progress by itself; the next report does.
  EXPECT_EQ(Km(), 0) << "nothing reached the service while signed out";
  EXPECT_FALSE(State(eAchievement::BikeBought).completed);
  // The end of a race reports at once, which saves waiting for the routine. Of the 2500 m kept, 2
  // km go out and 500 m remain.
  GameMessenger::Broadcast(GameMessageType::endIngame);
  EXPECT_EQ(Km(), 2);
  EXPECT_EQ(manager->distancemts(), 500);
  EXPECT_TRUE(State(eAchievement::BikeBought).completed);
  EXPECT_EQ(State(eAchievement::Paint).currentSteps, 1);
  EXPECT_EQ(Leaderboard(), 2);
}

// What a killed game leaves on disk: the metres of the last report.
TEST_F(AchievementsTest, TheMetresNotYetReportedReachTheDiskAtEachReport) {
  // Opens the file with a store of its own, so it sees what was really written and not the values
  // held in memory. A missing key reads as -1.
  auto onDisk = [&] {
    engine::PrefsStore disk;
    EXPECT_TRUE(disk.Open(dataDir() / engine::PrefsStore::kFileName));
    return disk.GetInt(AchievementsManager::kDistanceKey, -1);
  };
  GameMessenger::Broadcast(GameMessageType::distancemts, 700);
  Seconds(AchievementsManager::kReportSeconds - 0.2f);
  EXPECT_EQ(onDisk(), -1) << "not before the 5 s report";
  // The two waits make 4.8 s and then 5.2 s, one on each side of the 5 s report.
  Seconds(0.4f);
  EXPECT_EQ(onDisk(), 700);
}

}  // namespace
