// The mode screens run from outside, as a checker runs them: the scripts of
// tests/ui_scripts for the story overview, the endless choices, quick match
// with and without an internet probe that answers, the older screens, and
// pictures of the map and the lobby in a window under Xvfb.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScriptedRun.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

class MenuMapScriptedRuns : public ::testing::Test {
 protected:
  using Run = testsupport::ScriptedRun;

  // A race runs: a "screens:" line lists its on-screen controls.
  static bool Racing(const Run& run) {
    for (size_t at = run.out.find("screens: "); at != std::string::npos; at = run.out.find("screens: ", at + 1)) {
      const std::string line = run.out.substr(at, run.out.find('\n', at) - at);
      if (line.find(" UiJoystick") != std::string::npos) return true;
    }
    return false;
  }

  Run Redline(const std::string& script, const std::string& data, std::vector<std::string> env,
              const std::string& display = "") {
    testsupport::ScriptedRunOptions options = testsupport::RunWith({}, std::move(env), display);
    options.frames = 100000;  // a bound only: the scripts quit, and a sleep outruns frames
    return testsupport::RunUiScript(work_, script, data, options);
  }

  // The internet probe answers from a local server, or from nowhere.
  std::string Probe(bool answers) {
    return "REDLINE_INTERNET_PROBE_URL=" + (answers ? probe_.url("/probe") : std::string("http://127.0.0.1:1/"));
  }

  testsupport::TempDir work_{"redline-menumap"};
  testsupport::LoopbackServer probe_;

  void SetUp() override {
    probe_.OnGet("/probe", [](const testsupport::LoopbackRequest&) { return testsupport::LoopbackReply{200, "<html itemtype=\"http://schema.org/WebPage\">"}; });
  }
};

TEST_F(MenuMapScriptedRuns, StoryPlayPicksTheLastOpenLevelThenStartsIt) {
  ASSERT_EQ(Redline("story_progress.txt", "story", {}).exitCode, 0);
  Run run = Redline("menumap_story.txt", "story", {"LC_ALL=en_US.UTF-8"});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(run.has("textTitle\tMISSION 2\n")) << run.out;
  EXPECT_TRUE(Racing(run)) << run.out;
}

TEST_F(MenuMapScriptedRuns, EndlessChoicesStayInThePreferences) {
  Run run = Redline("menumap_endless.txt", "endless", {});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  // A new player's race mode is a race: endless starts two-way (the stored
  // key holds 0), and the arrow makes it one-way.
  EXPECT_TRUE(run.has("pref: GameMode=0\n")) << run.out;
  EXPECT_TRUE(run.has("pref: menumap_endless_twoway=1\n")) << run.out;
  EXPECT_TRUE(run.has("pref: weather_mode=2\n")) << run.out;
  EXPECT_TRUE(run.has("pref: night_mode=1\n")) << run.out;
}

TEST_F(MenuMapScriptedRuns, QuickMatchGoesThroughTheLobbyOnlyWithAConnection) {
  Run online = Redline("menumap_quickmatch.txt", "online", {Probe(true)});
  ASSERT_EQ(online.exitCode, 0) << online.out << online.err;
  EXPECT_TRUE(online.has("screens: UiSearchingPlayersVs4\n")) << online.out;
  EXPECT_TRUE(Racing(online)) << online.out;
  EXPECT_GE(probe_.requestCount(), 1u);

  Run offline = Redline("menumap_quickmatch.txt", "offline", {Probe(false)});
  ASSERT_EQ(offline.exitCode, 0) << offline.out << offline.err;
  EXPECT_TRUE(offline.has("screens: UiGenericPopUp UiMenuMap\n")) << offline.out;
  EXPECT_FALSE(offline.has("UiSearchingPlayersVs4")) << offline.out;
}

TEST_F(MenuMapScriptedRuns, TheOlderScreensPlayAHardRace) {
  const fs::path properties = work_.WriteFile("ads.json", R"({"old_ui_modeselection": 1})");
  Run run = Redline("oldscreens_hard.txt", "old", {"REDLINE_ADS_PROPERTIES_FILE=" + properties.string()});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(Racing(run)) << run.out;
  EXPECT_TRUE(run.has("pref: difficulty=Hard\n")) << run.out;
  EXPECT_TRUE(run.has("pref: GameMode=2\n")) << run.out;
  EXPECT_TRUE(run.has("pref: RaceMode=0\n")) << run.out;
}

TEST_F(MenuMapScriptedRuns, TheMapAndTheLobbyArePicturedInTheWindow) {
  testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.display().empty()) << display.error();
  Run run = Redline("menumap_screenshots.txt", "window", {Probe(true)}, display.display());
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  for (const char* name : {"menumap.png", "lobby.png"}) {
    const fs::path picture = work_.path() / "window" / name;
    ASSERT_TRUE(fs::exists(picture)) << name;
    EXPECT_GT(fs::file_size(picture), 1000u) << name;
  }
}

}  // namespace
