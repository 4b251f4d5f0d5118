// Quests as the shipped executable runs them: a headless race on a Monday
// feeds the week's distance quest, and a scripted menu run completes three
// quests in a row, shows their notices in turn and claims each once.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/ui/UiScript.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

fs::path Redline() {
  if (const char* e = std::getenv("REDLINE_EXECUTABLE"); e && *e) return e;
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "app" / "redline";
}

// 2027-03-01 is a Monday; local time is UTC for the run.
constexpr const char* kMonday = "2027-03-01T10:00:00Z";

struct RunResult {
  int exitCode = -1;
  std::vector<std::string> out;  // standard output, line by line

  bool Has(const std::string& line) const {
    for (const std::string& l : out)
      if (l == line) return true;
    return false;
  }
};

RunResult RunRedline(const fs::path& dataDir, const std::string& args) {
  const fs::path outFile = dataDir.parent_path() / "stdout.txt";
  const std::string cmd = "TZ=UTC " + Redline().string() + " --headless --quiet --data-dir '" + dataDir.string() +
                          "' --clock " + kMonday + " " + args + " >'" + outFile.string() + "' 2>/dev/null";
  RunResult run;
  const int status = std::system(cmd.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(outFile);
  for (std::string line; std::getline(in, line);) run.out.push_back(line);
  return run;
}

TEST(QuestRuns, ATrainingRaceOnAMondayStoresDrivePoints) {
  testsupport::TempDir data("redline-quest-race");
  const fs::path dir = data / "data";
  ASSERT_EQ(RunRedline(dir, "--race training --seed 7 --hold-throttle").exitCode, 0);

  ASSERT_TRUE(engine::PlayerPrefs::Open(dir));
  EXPECT_EQ(engine::PlayerPrefs::GetString("drive_100_kmDateTimeActive"), "03/01/2027 00:00:00");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("drive_100_kmState", -1), 1);
  // About 3 km ridden, whole kilometres reported.
  const int km = engine::PlayerPrefs::GetInt("drive_100_kmdrivePoints");
  EXPECT_GE(km, 2);
  EXPECT_LE(km, 3);
  // Thursday's quest is not open on a Monday.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("make_30_reverse_overtakesState", 0), 0);
  engine::PlayerPrefs::Close();
}

TEST(QuestRuns, ThreeQuestsCompletedInARowShowTheirNoticesInTurnAndPayOnce) {
  testsupport::TempDir data("redline-quest-script");
  const fs::path script = data / "quests.txt";
  std::ofstream(script) << "quest-event drive 100\n"
                           "quest-event overtake 50\n"
                           "quest-event versus 10\n"
                           "wait 16s\n"
                           "open UiQuest\n"
                           "press **/make_50_overtakes/button\n"
                           "texts\n"
                           "back\n"
                           "press **/win_10_races/button\n"
                           "open UiQuest\n"
                           "hidden **/make_50_overtakes/button\n"
                           "hidden **/win_10_races/button\n"
                           "shown **/drive_100_km/button\n"
                           "pref make_50_overtakesState\n"
                           "pref win_10_racesClaimed\n"
                           "quit\n";
  RunResult run = RunRedline(data / "data", "--trace-screens --ui-script '" + script.string() + "'");
  ASSERT_EQ(run.exitCode, 0);

  // One notice at a time, each for 5 s.
  std::vector<std::string> notices;
  for (const std::string& line : run.out)
    if (line.find("UiQuestComplete") != std::string::npos) notices.push_back(line.substr(0, line.find(" t=")));
  EXPECT_EQ(notices, (std::vector<std::string>{"gui added UiQuestComplete", "gui removed UiQuestComplete",
                                               "gui added UiQuestComplete", "gui removed UiQuestComplete",
                                               "gui added UiQuestComplete", "gui removed UiQuestComplete"}));
  bool paid = false;
  for (const std::string& line : run.out)
    paid = paid || line.find("\tYou have earned 2500 Coins") != std::string::npos;
  EXPECT_TRUE(paid);
  EXPECT_TRUE(run.Has("pref: make_50_overtakesState=0"));
  EXPECT_TRUE(run.Has("pref: win_10_racesClaimed=1"));
}

TEST(QuestRuns, TheQuestEventStepNeedsANameAndAWholeNumber) {
  std::string error;
  EXPECT_TRUE(UiScript::Parse("quest-event drive 100\n", error)) << error;
  for (const char* bad : {"quest-event drive\n", "quest-event drive many\n", "quest-event\n"}) {
    EXPECT_FALSE(UiScript::Parse(bad, error)) << bad;
    EXPECT_NE(error.find("needs an event name and a whole number"), std::string::npos) << error;
  }
}

}  // namespace
