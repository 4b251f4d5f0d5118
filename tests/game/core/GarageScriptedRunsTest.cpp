// The garage's bike screen run from outside, as a checker runs it: the
// scripts of tests/ui_scripts for the ticket unlock and the texts in two
// languages headless, and pictures of two bikes in a window under Xvfb.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/core/ScreenScriptRun.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class GarageScriptedRuns : public ::testing::Test {
 protected:
  using Run = screenscripts::Run;

  Run Redline(const std::string& script, const std::string& data, std::vector<std::string> env,
              const std::string& display = "") {
    return screenscripts::RunScript(work_, script, data, std::move(env), display);
  }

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
  EXPECT_TRUE(run.has("pref: prdM1Stock=1\n")) << run.out;
  EXPECT_TRUE(run.has("pref: C=0\n")) << "the unlocked bike is not made the current one";
}

TEST_F(GarageScriptedRuns, GermanAndEnglishTextsDiffer) {
  Run english = Redline("garage_texts.txt", "english", {"LC_ALL=en_US.UTF-8"});
  Run german = Redline("garage_texts.txt", "german", {"LC_ALL=de_DE.UTF-8"});
  ASSERT_EQ(english.exitCode, 0) << english.err;
  ASSERT_EQ(german.exitCode, 0) << german.err;
  const std::vector<std::string> en = TextLines(english.out), de = TextLines(german.out);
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
  ASSERT_FALSE(display.display().empty()) << display.error();
  Run run = Redline("garage_screenshots.txt", "window", {}, display.display());
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const fs::path vespa = work_.path() / "window" / "garage_vespa.png";
  const fs::path xv750 = work_.path() / "window" / "garage_xv750.png";
  ASSERT_TRUE(fs::exists(vespa));
  ASSERT_TRUE(fs::exists(xv750));
  EXPECT_GT(fs::file_size(vespa), 1000u);
  EXPECT_NE(ReadFile(vespa), ReadFile(xv750)) << "two bikes, two pictures";
}

}  // namespace
