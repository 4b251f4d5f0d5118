// The options, pause and debug screens run from outside, as a checker runs
// them: the scripts of tests/ui_scripts headless (the menu's options, the
// pause of an endless run, the debug menu with and without --debug-tools)
// and pictures of the options and pause screens in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScriptedRun.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RunUiScript;
using testsupport::ScriptedRun;

class OptionsScriptedRuns : public ::testing::Test {
 protected:
  testsupport::TempDir work_{"redline-options"};
};

TEST_F(OptionsScriptedRuns, TheMenusOptionsWriteOnlyWhatThePlayerChanged) {
  ScriptedRun run = RunUiScript(work_, "options_menu.txt", "menu", testsupport::RunWith({}, {"LC_ALL=en_US.UTF-8"}));
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  // Opening and leaving wrote nothing.
  EXPECT_TRUE(run.has("pref: currentLanguage (none)\npref: Controls (none)\npref: Sound (none)\n")) << run.out;
  // The language stays Spanish, the controls changed back are not written,
  // sound off is kept; a change left as it is is written on leaving.
  EXPECT_TRUE(run.has("pref: currentLanguage=Spanish\npref: Controls (none)\npref: Sound=0\n")) << run.out;
  EXPECT_TRUE(run.has("pref: Controls=1\n")) << run.out;
  EXPECT_TRUE(run.has("goStarterPack1/Text\tPACK DE INICIO\n")) << "the menu speaks Spanish: " << run.out;
}

TEST_F(OptionsScriptedRuns, ThePauseOfAnEndlessRunResumesTheRace) {
  ScriptedRun run = RunUiScript(work_, "pause_endless.txt", "pause", testsupport::RunWith({"--race", "oneway"}));
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(run.has("state=pause")) << run.out;
  EXPECT_TRUE(run.has("screens: UiJoystick UiHudQuest\n")) << "the race's screens are back: " << run.out;
  // The last race line is after the resume: playing, with distance covered.
  const std::string last = run.out.substr(run.out.rfind("race: "));
  EXPECT_NE(last.find("state=play"), std::string::npos) << last;
  EXPECT_EQ(last.find("distance=0.0 "), std::string::npos) << last;
}

TEST_F(OptionsScriptedRuns, TheDebugMenuIsThereOnlyWithTheDebugTools) {
  ScriptedRun on = RunUiScript(work_, "debug_menu.txt", "on", testsupport::RunWith({"--debug-tools"}));
  ASSERT_EQ(on.exitCode, 0) << on.out << on.err;
  EXPECT_TRUE(on.has("screens: UiTest UiPlay\n")) << on.out;
  EXPECT_TRUE(on.has("pref: _trafficSeed=1\n")) << on.out;
  EXPECT_TRUE(on.has("pref: _trafficSeed=9\n")) << "0 steps back to 9: " << on.out;

  ScriptedRun off = RunUiScript(work_, "no_debug_menu.txt", "off");
  ASSERT_EQ(off.exitCode, 0) << off.out << off.err;
  EXPECT_TRUE(off.has("screens: UiPlay\n")) << off.out;
}

TEST_F(OptionsScriptedRuns, TheOptionsAndPauseScreensArePictured) {
  testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.display().empty()) << display.error();
  ScriptedRun options = RunUiScript(work_, "options_screenshot.txt", "options", testsupport::RunWith({}, {}, display.display()));
  ASSERT_EQ(options.exitCode, 0) << options.out << options.err;
  ScriptedRun pause = RunUiScript(work_, "pause_screenshot.txt", "pause",
                                  testsupport::RunWith({"--race", "oneway"}, {}, display.display()));
  ASSERT_EQ(pause.exitCode, 0) << pause.out << pause.err;
  for (const fs::path& picture : {work_.path() / "options" / "options.png", work_.path() / "pause" / "pause.png"}) {
    ASSERT_TRUE(fs::exists(picture)) << picture;
    EXPECT_GT(fs::file_size(picture), 1000u) << picture;
  }
}

}  // namespace
