// The race as a player sees it, from outside the program: the menu's
// training button leads to a race whose HUD shows the bike moving, and in a
// real window (a private X server) each ride camera draws its own picture
// once the countdown is over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/PlainUser.h"
#include "tests/support/PngImage.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RedlineExecutable;

TEST(RaceFromTheMenu, TheMapsTrainingStartsARaceWhoseHudShowsSpeed) {
  testsupport::TempDir dir{"redline-menu-race"};
  const fs::path script = dir.WriteFile("race.txt",
                                        // The menu opens plainly: no tutorial, no offer, no controls lesson.
                                        "setpref LastTutorialState 3\nsetpref custom_pack_pushed 1\n"
                                        "setpref TutorialShow 1\n"
                                        "expect UiPlay\n"
                                        "open UiMenuMap\n"
                                        "expect UiMenuMap\n"
                                        "press **/ButtonRaceIA\n"
                                        "wait 30\n"
                                        "press **/ButtonPlay\n"
                                        "wait 900\n"
                                        "texts\n"
                                        "quit\n");
  const testsupport::ProgramResult r =
      testsupport::RunProgram({RedlineExecutable().string(), "--headless", "--quiet", "--frames", "3000", "--data-dir",
                               (dir.path() / "data").string(), "--ui-script", script.string()},
                              180);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  std::smatch m;
  const std::regex speed(R"(text: Canvas/UiHudQuest/Speedometer/Hub/Speed\t(\d+))");
  ASSERT_TRUE(std::regex_search(r.output, m, speed)) << r.output;
  EXPECT_GT(std::stoi(m[1]), 0);
  EXPECT_TRUE(r.output.find("text: Canvas/UiHudQuest/Position/Players\t/2") != std::string::npos) << r.output;
}

TEST(RaceViews, EachCameraDrawsItsOwnPictureAfterTheCountdown) {
  testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.display().empty()) << display.error();
  testsupport::TempDir dir{"redline-views"};
  std::vector<testsupport::Picture> pictures;
  for (const char* view : {"near", "far", "first-person"}) {
    SCOPED_TRACE(view);
    const fs::path shot = dir.path() / (std::string(view) + ".png");
    // The autopilot rides the same seeded race in every view; the countdown
    // takes two seconds of the wall clock.
    testsupport::ChildProcess p({RedlineExecutable().string(), "--windowed", "640x360", "--race", "training",
                                 "--seed", "3", "--autopilot", "--camera", view, "--frames", "300", "--screenshot",
                                 shot.string(), "--data-dir", (dir.path() / view).string()},
                                testsupport::WindowedEnvironment(display.display(), dir.path()), dir.path());
    ASSERT_EQ(p.Wait(240), 0) << p.Stderr();
    EXPECT_NE(p.Stdout().find("state=play"), std::string::npos) << "still in the countdown: " << p.Stdout();
    testsupport::Picture picture = testsupport::LoadPicture(shot);
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 360);
    EXPECT_GE(testsupport::DistinctColours(picture), 40u) << "a blank picture";
    pictures.push_back(std::move(picture));
  }
  for (size_t a = 0; a < pictures.size(); ++a)
    for (size_t b = a + 1; b < pictures.size(); ++b)
      EXPECT_GT(testsupport::DifferingShare(pictures[a], pictures[b]), 0.05) << a << " and " << b << " look alike";
}

}  // namespace
