// Games-service sign-in with its time-out, achievements and leaderboards.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/AchievementIds.h"
#include "engine/core/WallClock.h"
#include "engine/core/WorkerPool.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace engine;

// The sign-in is the gate for everything here: Init, then Login, then frames until the games
// service answers. Achievements and leaderboards are reached through the handler and stay silent
// until a player is signed in. The way the service answers is chosen with its sign-in setting, and
// the time-out is driven by moving the wall clock.
class HandlerTest : public servicestest::ServicesFixture {
 protected:
  HandlerTest() {
    PlayerPrefs::SetInt("GPSLoginCanceled", 7);  // neither value: shows whether it was written
    handler_ = GameObject::Create("GooglePlayServices")->AddComponent<GooglePlayServicesHandler>();
  }

  // Frames of 1/60 s until `seconds` of game time have passed.
  void Advance(float seconds) { world().RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Advance(0.1f) comes to 6 frames, enough for the service to answer. A failed ASSERT leaves only
  // this helper, not the test that called it.
  void SignIn() {
    handler_->Init();
    std::optional<bool> ok;
    handler_->Login([&](bool r) { ok = r; });
    Advance(0.1f);
    ASSERT_EQ(ok, true);
  }

  GooglePlayServicesHandler* handler_;
};

TEST_F(HandlerTest, LoginBeforeInitAnswersFalseAtOnce) {
  std::optional<bool> answer;
  handler_->Login([&](bool ok) { answer = ok; });
  // No frame has run since Login, so the answer was given inside the call.
  EXPECT_EQ(answer, false);
  EXPECT_EQ(world().runningRoutineCount(), 0) << "no time-out started";
}

// The service answers from outside the frame loop, so its time-out is wall
// time: any number of frames, at any time scale, leaves it waiting.
TEST_F(HandlerTest, ASignInThatNeverAnswersTimesOutAfterFifteenSecondsOfWallTime) {
  // In this mode the service stays silent, so only the time-out can answer.
  Settings::Instance().SetOverride(GamesService::kSignInSetting, "never");
  handler_->Init();
  std::vector<bool> answers;
  handler_->Login([&](bool ok) { answers.push_back(ok); });
  Advance(20.0f);
  // With the time scale at zero the frames still run but game time stands still. Together with the
  // 1200 frames before, this shows that neither frames nor game time bring the time-out nearer.
  world().time().timeScale = 0.0f;
  Advance(20.0f);
  EXPECT_TRUE(answers.empty());
  // The clock goes to 10 s, below the limit of 15, and then by 5 more to reach it. The frames
  // after each step are needed because the time-out is noticed in a frame, not when the clock
  // moves.
  WallClock::AdvanceForTests(10.0);  // leaves the test's own time 5 s to spare
  Advance(0.1f);
  EXPECT_TRUE(answers.empty());
  WallClock::AdvanceForTests(5.0);
  Advance(0.1f);
  ASSERT_EQ(answers, std::vector<bool>{false});
  WallClock::AdvanceForTests(20.0);
  Advance(0.1f);
  EXPECT_EQ(answers.size(), 1u) << "answered once";
  // A time-out is not a refusal by the player, so the stored value is left alone.
  EXPECT_EQ(PlayerPrefs::GetInt("GPSLoginCanceled"), 7) << "the service never answered";
}

TEST_F(HandlerTest, TheServiceAnswerReachesEveryWaitingCallerOnce) {
  struct Case {
    const char* mode;
    bool result;
    int canceledPref;
  };
  DestroyImmediate(handler_->gameObject());  // one fresh handler per case
  for (const Case& c : {Case{"ok", true, 0}, Case{"fail", false, 1}}) {
    SCOPED_TRACE(c.mode);
    // Without the reset, the player signed in by the "ok" case would still be signed in for the
    // "fail" case.
    GamesService::Instance().ResetForTests();
    Settings::Instance().SetOverride(GamesService::kSignInSetting, c.mode);
    auto* handler = GameObject::Create("Handler")->AddComponent<GooglePlayServicesHandler>();
    handler->Init();
    std::vector<bool> first, second;
    handler->Login([&](bool ok) { first.push_back(ok); });
    // A second caller while the sign-in is on its way is not told yes early.
    handler->Login([&](bool ok) { second.push_back(ok); });
    // The first Login has been sent but not answered. An answer here would mean that a running
    // sign-in is taken for a finished one.
    EXPECT_TRUE(second.empty());
    Advance(0.1f);
    EXPECT_EQ(first, std::vector<bool>{c.result});
    EXPECT_EQ(second, std::vector<bool>{c.result});
    // Success writes 0 and a refusal writes 1, so the preference tells the two apart on a later
    // run.
    EXPECT_EQ(PlayerPrefs::GetInt("GPSLoginCanceled"), c.canceledPref);
    EXPECT_EQ(handler->Logued(), c.result);
    Advance(16.0f);
    EXPECT_EQ(first.size(), 1u) << "the time-out finds nobody waiting";
    DestroyImmediate(handler->gameObject());
  }
}

TEST_F(HandlerTest, ASignedInPlayerIsAnsweredAtOnceAndSignOutIsRemembered) {
  SignIn();
  std::optional<bool> again;
  handler_->Login([&](bool ok) { again = ok; });
  // Already signed in: the callback runs inside Login, with no frame needed.
  EXPECT_EQ(again, true);
  EXPECT_EQ(handler_->getUserName(), GamesService::Instance().LocalUserName());

  handler_->SingOut();
  EXPECT_FALSE(handler_->Logued());
  EXPECT_EQ(handler_->getUserName(), "");
  // Signing out stores the same 1 as a sign-in that failed.
  EXPECT_EQ(PlayerPrefs::GetInt("GPSLoginCanceled"), 1);
}

TEST_F(HandlerTest, AchievementReportsNeedASignedInPlayer) {
  handler_->Init();
  auto& achievements = handler_->Achievements;
  achievements.UnlockingAchievement("ach_early");
  EXPECT_FALSE(achievements.getAchievement("ach_early").has_value()) << "reads need a sign-in too";

  SignIn();
  // Read again now that reads are allowed. The empty answer above could have come from the missing
  // sign-in alone; this one proves that the report itself was not kept.
  EXPECT_FALSE(achievements.getAchievement("ach_early").has_value()) << "the early report was dropped";
  achievements.UnlockingAchievement("ach_first");
  achievements.IncrementAchievement("ach_ten", 3);
  auto first = achievements.getAchievement("ach_first");
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(first->completed);
  EXPECT_DOUBLE_EQ(first->percentCompleted, 100.0);

  LogCapture log;
  std::vector<GamesAchievementDescription> shown;
  achievements.ShowAchievementsDescriptions([&](const auto& list) { shown = list; });
  // The game's own achievements, defined at Init, and the two reported.
  EXPECT_EQ(shown.size(), kAchievements.size() + 2);
  EXPECT_TRUE(log.contains("achievement[id= ach_first ,title= ach_first"));
  achievements.ShowAchievements();
  EXPECT_TRUE(log.contains("ShowAchievements"));
}

TEST_F(HandlerTest, ALeaderboardPageHasTheRowsAskedForEvenWithFewerScores) {
  auto& achievements = handler_->Achievements;
  std::vector<std::vector<sLeaderboardUserInfo>> pages;
  // The probe answers on the pool; the rows come in the frame after.
  auto ask = [&] {
    achievements.GetLeaderboardDescriptions("board", 5, [&](const auto& rows) { pages.push_back(rows); });
    engine::WorkerPool::Shared().WaitIdle();
    world().RunFrames(1);
  };
  ask();
  EXPECT_TRUE(pages.empty()) << "no answer while signed out";

  SignIn();
  GamesService::Instance().AddScoreForTests("board", "p1", "Bea", 900);
  // The local player's 500 lies below Bea's 900, so the expected order is Bea first and the local
  // player second.
  achievements.ReportScore(500, "board");
  // The internet probe: a port nobody listens on, then a page that answers.
  Settings::Instance().SetOverride("internet_probe_url", "http://127.0.0.1:1/");
  ask();
  EXPECT_TRUE(pages.empty()) << "no answer without internet";
  testsupport::LoopbackServer probe;
  probe.OnGet("/", [](const testsupport::LoopbackRequest&) { return testsupport::LoopbackReply{200, "ok"}; });
  Settings::Instance().SetOverride("internet_probe_url", probe.url("/"));
  ask();
  // Asked twice on purpose. The checks use the second page, which must again have five rows and
  // not add to those of the first.
  ask();
  ASSERT_EQ(pages.size(), 2u);
  const auto& rows = pages[1];
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].name, "Bea");
  EXPECT_EQ(rows[0].points, 900);
  EXPECT_EQ(rows[0].rank, 1);
  EXPECT_EQ(rows[1].name, GamesService::Instance().LocalUserName());
  EXPECT_EQ(rows[1].points, 500);
  EXPECT_EQ(rows[1].key, 2);
  // The handler remembers the local player's row: key 2, the second place on the board.
  EXPECT_EQ(achievements.getLeaderboardKey(), 2);
  // Two scores for five rows leave three to fill. They are blank, with rank and key 0, so a caller
  // can tell them from real places, which start at 1.
  for (size_t i = 2; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].points, 0);
    EXPECT_EQ(rows[i].rank, 0);
    EXPECT_EQ(rows[i].key, 0);
    EXPECT_EQ(rows[i].name, "");
  }
}

}  // namespace
