// The shipped `redline` run from outside as a checker runs it: headless, on a
// set calendar clock, with a UI script and the screen trace. The daily gift
// steps through its days on one data folder; game events broadcast by a
// script reach the games service's achievements and leaderboard.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/format/DateTime.h"
#include "engine/platform/GamesService.h"
#include "game/core/AchievementIds.h"
#include "server/ChallengeServer.h"
#include "tests/engine/config/ScopedEnv.h"
#include "tests/game/ui/UiFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PlainUser.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Runs the game as a separate process and judges it by its output and exit code. Nothing but the
// data folder carries over from one Redline() call to the next, so a test of several runs depends
// on their order. Achievements and scores are read from the games service's SQLite file after the
// run has ended.
class ScriptedRuns : public ::testing::Test {
 protected:
  struct Run {
    int exitCode;
    std::string output;
    int count(const std::string& text) const {
      int n = 0;
      // The search resumes one character after the last match, so overlapping matches are counted
      // too.
      for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) ++n;
      return n;
    }
    bool has(const std::string& text) const { return count(text) > 0; }
  };

  // One headless run on the shared data folder with `script`.
  Run Redline(const std::string& script, std::vector<std::string> extra = {}) {
    // The counter gives the scripts of one test different names, script1.txt, script2.txt and so
    // on, so an earlier one is not overwritten.
    const fs::path file = work_.path() / ("script" + std::to_string(++runs_) + ".txt");
    // The temporary stream closes at the end of this statement, so the script is completely
    // written before the game starts.
    std::ofstream(file) << script;
    std::vector<std::string> args = {testsupport::RedlineExecutable().string(), "--headless", "--quiet",
                                     "--frames", "3000", "--data-dir", data_.string(), "--ui-script", file.string()};
    // Extra options go after the fixed ones. The fixed ones include the limit of 3000 frames,
    // which one case below exceeds on purpose.
    args.insert(args.end(), extra.begin(), extra.end());
    testsupport::ProgramResult r = testsupport::RunProgram(args, 120);
    return {r.exitCode, r.output};
  }

  // A number the games service keeps for the local player.
  std::int64_t Stored(const std::string& sql) const {
    sqlite3* db = nullptr;
    // Stays -1 if the store cannot be opened, the query fails or no row matches. An expected 0
    // therefore also proves that the row exists.
    std::int64_t value = -1;
    // Opened read-only and without the create flag, so a check cannot make a store that the game
    // did not write.
    if (sqlite3_open_v2((data_ / engine::GamesService::kStoreFile).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
      sqlite3_stmt* q = nullptr;
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
        value = sqlite3_column_int64(q, 0);
      sqlite3_finalize(q);
    }
    // Stands outside the success branch because SQLite usually hands out a handle even when
    // opening fails, and that handle must be closed too. Closing a null handle does nothing.
    sqlite3_close(db);
    return value;
  }
  std::int64_t Steps(eAchievement role) const {
    return Stored("SELECT current_steps FROM achievements WHERE id = '" + std::string(AchievementId(role)) + "'");
  }
  std::int64_t Unlocked(eAchievement role) const {
    return Stored("SELECT unlocked FROM achievements WHERE id = '" + std::string(AchievementId(role)) + "'");
  }
  std::int64_t Kilometres() const {
    return Stored("SELECT value FROM scores WHERE leaderboard = '" + std::string(kLeaderboardDistance) + "'");
  }

  // Must stay declared before data_, whose initialiser takes its path from here. Members are
  // initialised in order of declaration.
  testsupport::TempDir work_{"redline-scripted"};
  fs::path data_ = work_.path() / "data";
  int runs_ = 0;
};

// The first run stores a player who has had two gifts and whose next one was due at 09:00, an hour
// before the set clock. The cases then run in sequence on the same folder, each starting from the
// index, coins and due time the last one left.
TEST_F(ScriptedRuns, DailyGiftStepsThroughItsDaysOnTheServerClock) {
  // The one-time custom-pack offer, due from the fifth session, would greet
  // the player in the gift's place: it counts as made already.
  Run setup = Redline(
      "setpref LastTutorialState 3\nsetpref custom_pack_pushed 1\nsetpref DailyGiftIndex 2\n"
      "setpref DailyGiftNextTime 202703010900\nquit\n",
      {"--clock", "2027-03-01T10:00:00Z", "--trace-screens"});
  ASSERT_EQ(setup.exitCode, 0) << setup.output;
  EXPECT_TRUE(setup.has("gui added UiPlay t=")) << setup.output;
  {
    // Cuts out just the line that reports the main menu, so the word "placeholder" elsewhere in
    // the output does not matter.
    const size_t at = setup.output.find("gui added UiPlay t=");
    const std::string line = setup.output.substr(at, setup.output.find('\n', at) - at);
    EXPECT_EQ(line.find("placeholder"), std::string::npos) << "the main menu is the real one: " << line;
  }
  EXPECT_FALSE(setup.has("gui added UiDailyGift")) << "the menu tutorial was not finished when the menu opened";

  struct Case {
    const char* name;
    const char* clock;
    bool gives;
    const char* index;
    const char* coins;
    const char* next;
  };
  // A gift sets the next one 24 hours after the clock: 10:30 on 2 March gives 10:30 on 3 March.
  // Day 5 wraps the index to 0 and gives a bike, so the coins stay at 16000. With the clock back
  // at 20 February, the stored 4 March is 12 days ahead and is cut to 48 hours from now. Thirty
  // days forward brings one gift of 1500 coins, not one for each day missed.
  const Case cases[] = {
      {"day 3", "2027-03-01T10:00:00Z", true, "3", "6000", "202703021000"},
      {"the same day again", "2027-03-01T12:00:00Z", false, "3", "6000", "202703021000"},
      {"day 4", "2027-03-02T10:30:00Z", true, "4", "16000", "202703031030"},
      {"day 5: the bike", "2027-03-03T11:00:00Z", true, "0", "16000", "202703041100"},
      {"the clock set back: re-based two days ahead", "2027-02-20T11:00:00Z", false, "0", "16000", "202702221100"},
      {"30 days forward: one gift", "2027-04-02T11:00:00Z", true, "1", "17500", "202704031100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The gift follows the web service's clock, set here to the day's instant.
    challengeserver::ServerOptions options;
    // Port 0 lets the system pick a free port, and service.url() below is read after Start().
    options.port = 0;
    options.databaseFile = work_.path() / "challenges.db";
    options.signingKey = "scripted-runs";
    options.clockStartUnixMs = engine::ParseUtcInstantMs(c.clock);
    challengeserver::ChallengeServer service(options);
    std::string error;
    ASSERT_TRUE(service.Start(&error)) << error;
    // Set before the run and undone at the end of this pass, together with the server, so the next
    // case gets its own address.
    engine::testing::ScopedEnv url("REDLINE_WEBSERVICE_URL", service.url(""));
    // The service answers on the wall clock, frames run as fast as they can:
    // a gift is awaited as its screen, no gift as 600 frames with none.
    const std::string await = c.gives ? "expect UiDailyGift\n" : "wait 600\n";
    Run run = Redline(
        await + "screens\npref DailyGiftIndex\npref crrycoin1Stock\npref DailyGiftNextTime\nback\nscreens\nquit\n",
        {"--clock", c.clock, "--trace-screens"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.count("gui added UiDailyGift t="), c.gives ? 1 : 0) << run.output;
    EXPECT_EQ(run.count("gui removed UiDailyGift t="), c.gives ? 1 : 0) << "the back key closes it";
    // Holds in both kinds of case: without a gift the first listing shows the menu alone, and with
    // one the listing after the back key does.
    EXPECT_TRUE(run.has("screens: UiPlay\n"));
    EXPECT_EQ(run.has("screens: UiDailyGift UiPlay\n"), c.gives);
    // The newline closes the value, so an expected 1 cannot match a longer number such as 10.
    EXPECT_TRUE(run.has(std::string("pref: DailyGiftIndex=") + c.index + "\n")) << run.output;
    EXPECT_TRUE(run.has(std::string("pref: crrycoin1Stock=") + c.coins + "\n")) << run.output;
    EXPECT_TRUE(run.has(std::string("pref: DailyGiftNextTime=") + c.next + "\n")) << run.output;
  }
  // A last run without a set clock or server only reads what day 5 left in the data folder.
  Run owned = Redline("pref prdM6Stock\npref daily_gift_driver\nquit\n");
  EXPECT_TRUE(owned.has("pref: prdM6Stock=1\n")) << "day 5 gave HondaVt750\n" << owned.output;
  EXPECT_TRUE(owned.has("pref: daily_gift_driver=1\n")) << "the next fifth day gives a rider";
}

TEST_F(ScriptedRuns, BroadcastGameEventsReachTheAchievementsAndAreKeptWhileSignedOut) {
  Run ride = Redline(
      "broadcast distancemts 2500\nbroadcast buybike\nbroadcast changepaint\nbroadcast endIngame\n"
      "pref distancemts\nquit\n");
  ASSERT_EQ(ride.exitCode, 0) << ride.output;
  EXPECT_TRUE(ride.has("pref: distancemts=500\n")) << ride.output;
  // 2500 metres make 2 whole kilometres, which both distance achievements receive as steps. The
  // other 500 metres stay in the preference.
  EXPECT_EQ(Steps(eAchievement::Distance10km), 2);
  EXPECT_EQ(Steps(eAchievement::Distance500km), 2);
  EXPECT_EQ(Unlocked(eAchievement::BikeBought), 1);
  EXPECT_EQ(Steps(eAchievement::Paint), 1);
  EXPECT_EQ(Unlocked(eAchievement::FastCrash), 0);
  EXPECT_EQ(Kilometres(), 2);

  // Signed out: the metres are kept for later (the flags too, for the rest
  // of the run), nothing reaches the service.
  {
    // Lasts only for this block, so the run after it can sign in again.
    uitest::ScopedEnv refused("REDLINE_GAMES_SIGNIN", "fail");
    Run out = Redline(
        "broadcast distancemts 1600\nbroadcast extremedie\nbroadcast endIngame\npref distancemts\n"
        "setpref GPSLoginCanceled 0\nquit\n");
    ASSERT_EQ(out.exitCode, 0) << out.output;
    // The 500 metres left over plus 1600 new ones give 2100, with no kilometre taken out because
    // none could be delivered.
    EXPECT_TRUE(out.has("pref: distancemts=2100\n")) << out.output;
  }
  EXPECT_EQ(Steps(eAchievement::Distance10km), 2);
  EXPECT_EQ(Unlocked(eAchievement::FastCrash), 0);
  EXPECT_EQ(Kilometres(), 2);

  Run back = Redline("broadcast endIngame\npref distancemts\nquit\n");
  ASSERT_EQ(back.exitCode, 0) << back.output;
  // Signing in again delivers the kept distance: 2100 metres become 2 more steps, 4 in all, with
  // 100 metres left.
  EXPECT_TRUE(back.has("pref: distancemts=100\n")) << back.output;
  EXPECT_EQ(Steps(eAchievement::Distance10km), 4);
  EXPECT_EQ(Kilometres(), 2) << "the best race's kilometres stay";
}

TEST_F(ScriptedRuns, TheMenusExitQuestionNoKeepsTheRunAndYesEndsItWell) {
  // The script has no quit step, so the run has to end through the Yes button.
  Run run = Redline(
      "expect UiPlay\npress **/UiPlay/**/btnExit\nscreens\npress **/Desition/ButtonNo\nscreens\n"
      "press **/UiPlay/**/btnExit\npress **/Desition/ButtonYes\n",
      {});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The two listings must be adjacent: the question lies over the menu, and after No the menu is
  // alone again.
  EXPECT_TRUE(run.has("screens: UiExit UiPlay\nscreens: UiPlay\n")) << run.output;
  EXPECT_FALSE(run.has("the run ended before the script did")) << run.output;
}

TEST_F(ScriptedRuns, AFailedScriptOrABadOptionIsNeverASuccess) {
  struct Case {
    const char* name;
    const char* script;
    std::vector<std::string> extra;
    int exitCode;
    const char* says;
  };
  const Case cases[] = {
      {"a step that fails", "screens\nexpect UiNothing\nquit\n", {}, 3,
       "ui-script:2: expect UiNothing: \"UiNothing\" is not the front screen after 600 frames (front: UiPlay)"},
      {"a step that does not parse", "screens\nfly away\n", {}, 3, "ui-script:2: fly away: no such step"},
      {"the run ends first", "wait 5000\nquit\n", {}, 3, "ui-script:1: the run ended before the script did"},
      {"a clock that is no instant", "quit\n", {"--clock", "yesterday"}, 2,
       "--clock needs an instant such as 2027-03-01T10:00:00Z, got \"yesterday\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run run = Redline(c.script, c.extra);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_TRUE(run.has(c.says)) << run.output;
  }
}

}  // namespace
