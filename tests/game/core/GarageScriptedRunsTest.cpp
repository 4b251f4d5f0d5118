// The garage run from outside, as a checker runs it: the scripts of
// tests/ui_scripts for the ticket unlock, the texts in two languages, a new
// player's tutorial and the controls choice headless, and pictures of two
// bikes and of the rider, profile and controls screens in a window under
// Xvfb.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScriptedRun.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Each test plays a script through Redline and judges the run by its exit code, its printed lines
// and, for the windowed runs, the picture files left in the run's data folder. ReadFile fetches
// whole pictures as raw bytes so that two can be compared. It returns an empty string for a file
// that cannot be opened, so callers check that the file exists first.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// GoogleTest builds a new fixture for each test, so work_ is shared only by the runs within one
// test.
class GarageScriptedRuns : public ::testing::Test {
 protected:
  using Run = testsupport::ScriptedRun;

  // The data argument names the run's folder under work_, where the picture tests later look.
  // Leaving display empty runs the script without a window.
  Run Redline(const std::string& script, const std::string& data, std::vector<std::string> env,
              const std::string& display = "") {
    return testsupport::RunUiScript(work_, script, data, testsupport::RunWith({}, std::move(env), display));
  }

  // rfind with position 0 can match only at the start of a line, so "text: " further along does
  // not count. The lines keep their printed order, which makes the lists of two runs comparable as
  // a whole.
  static std::vector<std::string> TextLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("text: ", 0) == 0) lines.push_back(line);
    return lines;
  }

  testsupport::TempDir work_{"redline-garage"};
};

TEST_F(GarageScriptedRuns, ATicketUnlocksTheBikeOnShow) {
  Run run = Redline("ticket_unlock.txt", "ticket", {});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(run.has("screens: UiMotoSelection\n")) << run.out;
  EXPECT_TRUE(run.has("pref: FreeBike=0\n")) << run.out;
  // The newline is part of the expected text: without it a stock of 10 would match as well.
  EXPECT_TRUE(run.has("pref: prdM1Stock=1\n")) << run.out;
  EXPECT_TRUE(run.has("pref: C=0\n")) << "the unlocked bike is not made the current one";
}

TEST_F(GarageScriptedRuns, GermanAndEnglishTextsDiffer) {
  // The two runs differ in locale and use separate data folders, so nothing stored by the first
  // can affect the second.
  Run english = Redline("garage_texts.txt", "english", {"LC_ALL=en_US.UTF-8"});
  Run german = Redline("garage_texts.txt", "german", {"LC_ALL=de_DE.UTF-8"});
  ASSERT_EQ(english.exitCode, 0) << english.err;
  ASSERT_EQ(german.exitCode, 0) << german.err;
  const std::vector<std::string> en = TextLines(english.out), de = TextLines(german.out);
  // An empty English list would differ from any German one that has lines, and the comparison
  // below would pass without having compared any texts.
  ASSERT_FALSE(en.empty());
  EXPECT_NE(en, de);
  EXPECT_TRUE(english.has("levelSpeed/label\tSPEED\n")) << english.out;
  EXPECT_TRUE(german.has("levelSpeed/label\tTEMPO\n")) << german.out;
  // Numbers follow the language too.
  EXPECT_TRUE(english.has("textBikeCost\t1,000\n")) << english.out;
  EXPECT_TRUE(german.has("textBikeCost\t1.000\n")) << german.out;
}

TEST_F(GarageScriptedRuns, TwoBikesArePicturedInTheWindow) {
  testsupport::VirtualDisplay display;
  // An empty display name is what the headless runs pass, so going on without a display would not
  // give a windowed run.
  ASSERT_FALSE(display.display().empty()) << display.error();
  Run run = Redline("garage_screenshots.txt", "window", {}, display.display());
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const fs::path vespa = work_.path() / "window" / "garage_vespa.png";
  const fs::path xv750 = work_.path() / "window" / "garage_xv750.png";
  ASSERT_TRUE(fs::exists(vespa));
  ASSERT_TRUE(fs::exists(xv750));
  // The size check guards against an empty or nearly empty file, which could still differ from the
  // other picture.
  EXPECT_GT(fs::file_size(vespa), 1000u);
  EXPECT_NE(ReadFile(vespa), ReadFile(xv750)) << "two bikes, two pictures";
}

TEST_F(GarageScriptedRuns, ANewPlayerIsWalkedToAFirstBikeAndRider) {
  Run run = Redline("new_player_tutorial.txt", "tutorial", {});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  // Each line is looked for on its own, so the order in which they were printed is not checked.
  // EXPECT_TRUE lets the loop report every missing line in one go.
  for (const char* line : {"screens: UiMenuMap\n", "pref: LastTutorialState=3\n", "Ana Rider\n",
                           "pref: UiUserProfileShowed=1\n", "pref: SetPlayerNameManually=1\n", "pref: C=0\n",
                           "pref: PlayerConductor=0\n", "pref: CharacterSelected=1\n"})
    EXPECT_TRUE(run.has(line)) << line << run.out;
}

TEST_F(GarageScriptedRuns, TheControlsChoiceIsStoredAtOnce) {
  Run run = Redline("controls_choice.txt", "controls", {});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  for (const char* line : {"pref: Controls=1\n", "screens: UiTutorialControls\n",
                           "pref: controlsSelectionShowed=1\n", "pref: TutorialShow=1\n"})
    EXPECT_TRUE(run.has(line)) << line << run.out;
}

TEST_F(GarageScriptedRuns, TheRiderProfileAndControlsScreensArePictured) {
  testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.display().empty()) << display.error();
  Run run = Redline("profile_screenshots.txt", "profile", {}, display.display());
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  std::vector<std::string> pictures;
  // The order of the names fixes the indices compared below: 0 and 1 are the riders and the
  // profile, 2 and 3 the controls choice and the tilt panel.
  for (const char* name : {"garage_riders.png", "profile.png", "controls_choice.png", "controls_tilt.png"}) {
    const fs::path file = work_.path() / "profile" / name;
    // A missing file ends the test here, so all four entries are present when pictures is indexed
    // after the loop.
    ASSERT_TRUE(fs::exists(file)) << name;
    pictures.push_back(ReadFile(file));
  }
  EXPECT_NE(pictures[0], pictures[1]);
  EXPECT_NE(pictures[2], pictures[3]) << "the choice, then the tilt panel";
}

}  // namespace
