// Quests as the shipped executable runs them: a headless race on a Monday
// feeds the week's distance quest, a scripted menu run completes three
// quests in a row, shows their notices in turn and claims each once, and
// the quest screen draws in a window.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/ui/UiScript.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RedlineExecutable;

// 2027-03-01 is a Monday; local time is UTC for the runs.
constexpr const char* kMonday = "2027-03-01T10:00:00Z";

class QuestRuns : public ::testing::Test {
 protected:
  // Runs redline on the test's data folder from `clock` on; answers its exit
  // code, with standard output in `out`.
  int RunRedline(std::vector<std::string> options, const std::string& clock = kMonday,
                 std::vector<std::string> env = {}) {
    std::vector<std::string> args{RedlineExecutable().string(), "--quiet", "--data-dir", data.string(), "--clock",
                                  clock};
    args.insert(args.end(), options.begin(), options.end());
    env.push_back("TZ=UTC");
    testsupport::ChildProcess p(args, env, dir.path());
    const int code = p.Wait(240);
    out.clear();
    std::istringstream lines(p.Stdout());
    for (std::string line; std::getline(lines, line);) out.push_back(line);
    return code;
  }
  bool Printed(const std::string& line) const {
    for (const std::string& l : out)
      if (l == line) return true;
    return false;
  }
  fs::path Script(const std::string& steps) { return dir.WriteFile("steps.txt", steps); }

  testsupport::TempDir dir{"redline-quests"};
  fs::path data = dir / "data";
  std::vector<std::string> out;
};

TEST_F(QuestRuns, ATrainingRaceOnAMondayStoresDrivePoints) {
  ASSERT_EQ(RunRedline({"--headless", "--race", "training", "--seed", "7", "--hold-throttle"}), 0);

  ASSERT_TRUE(engine::PlayerPrefs::Open(data));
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

TEST_F(QuestRuns, ThreeQuestsCompletedInARowShowTheirNoticesInTurnAndPayOnce) {
  const fs::path script = Script(
      "quest-event drive 100\n"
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
      "quit\n");
  ASSERT_EQ(RunRedline({"--headless", "--trace-screens", "--ui-script", script.string()}), 0);

  // One notice at a time, each for 5 s.
  std::vector<std::string> notices;
  for (const std::string& line : out)
    if (line.find("UiQuestComplete") != std::string::npos) notices.push_back(line.substr(0, line.find(" t=")));
  EXPECT_EQ(notices, (std::vector<std::string>{"gui added UiQuestComplete", "gui removed UiQuestComplete",
                                               "gui added UiQuestComplete", "gui removed UiQuestComplete",
                                               "gui added UiQuestComplete", "gui removed UiQuestComplete"}));
  bool paid = false;
  for (const std::string& line : out) paid = paid || line.find("\tYou have earned 2500 Coins") != std::string::npos;
  EXPECT_TRUE(paid);
  EXPECT_TRUE(Printed("pref: make_50_overtakesState=0"));
  EXPECT_TRUE(Printed("pref: win_10_racesClaimed=1"));
}

TEST_F(QuestRuns, TheQuestScreenInAWindowShowsItsOpenQuestsInGreen) {
  testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.display().empty()) << display.error();
  const fs::path shot = dir / "quests.png";
  const fs::path script = Script("open UiQuest\nwait 10\nscreenshot " + shot.string() + "\nquit\n");
  const fs::path audio = dir.WriteFile("alsoft.conf", "drivers = null\n");
  const char* asan = std::getenv("ASAN_OPTIONS");
  // A Tuesday: three quests are open.
  ASSERT_EQ(RunRedline({"--windowed", "1280x720", "--ui-script", script.string()}, "2027-03-02T10:00:00Z",
                       {"DISPLAY=" + display.display(), "LIBGL_ALWAYS_SOFTWARE=1", "ALSOFT_CONF=" + audio.string(),
                        // X and Mesa keep memory to the end of the process.
                        std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0"}),
            0);
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  size_t green = 0;
  for (size_t i = 0; i + 3 < static_cast<size_t>(width) * height * 4; i += 4)
    if (pixels[i + 1] > 200 && pixels[i] < 80 && pixels[i + 2] < 80) ++green;
  stbi_image_free(pixels);
  EXPECT_GT(green, 300u) << "the \"Accepted\" captions are drawn in green";
}

TEST_F(QuestRuns, TheQuestEventStepNeedsANameAndAWholeNumber) {
  std::string error;
  EXPECT_TRUE(UiScript::Parse("quest-event drive 100\n", error)) << error;
  for (const char* bad : {"quest-event drive\n", "quest-event drive many\n", "quest-event\n"}) {
    EXPECT_FALSE(UiScript::Parse(bad, error)) << bad;
    EXPECT_NE(error.find("needs an event name and a whole number"), std::string::npos) << error;
  }
}

}  // namespace
