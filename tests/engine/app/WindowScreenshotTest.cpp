// The shipped `redline` in a real window: a private X server (Xvfb, with
// Mesa's software OpenGL) is started for the test, the game renders a number
// of frames and writes a screenshot, and the picture is checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/PngImage.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::DistinctColours;
using testsupport::Picture;
using testsupport::RedlineExecutable;

class WindowScreenshotTest : public ::testing::Test {
 protected:
  // Runs redline in a window on the test's display; answers its exit code.
  int RunRedline(const std::vector<std::string>& options) {
    std::vector<std::string> args{RedlineExecutable().string(), "--windowed", "640x360", "--data-dir",
                                  (dir / "data").string()};
    args.insert(args.end(), options.begin(), options.end());
    testsupport::ChildProcess p(args, testsupport::WindowedEnvironment(display.display(), dir.path()), dir.path());
    const int code = p.Wait(240);
    terminal = p.Stderr();
    return code;
  }

  void SetUp() override {
    ASSERT_TRUE(fs::exists(RedlineExecutable())) << RedlineExecutable() << " is not built";
    ASSERT_FALSE(display.display().empty()) << display.error();
  }

  testsupport::TempDir dir{"redline-window"};
  testsupport::VirtualDisplay display;
  std::string terminal;  // what the last run printed on stderr
};

TEST_F(WindowScreenshotTest, StartUpReachesTheMenuAndDrawsIt) {
  const fs::path shot = dir / "menu.png";
  ASSERT_EQ(RunRedline({"--screenshot", shot.string(), "--frames", "60"}), 0);
  // Nothing on the terminal: no warnings (a missing window icon would be one).
  EXPECT_EQ(terminal, "");
  const Picture p = testsupport::LoadPicture(shot);
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 360);
  EXPECT_GE(DistinctColours(p), 3u) << "not a blank picture";
}

TEST_F(WindowScreenshotTest, RenderCheckSceneShowsTheWorldAndItsUi) {
  const fs::path shot = dir / "check.png";
  ASSERT_EQ(RunRedline({"--scene", "SceneRenderCheck", "--screenshot", shot.string(), "--frames", "10"}), 0);
  const Picture p = testsupport::LoadPicture(shot);
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 360);
  EXPECT_GE(DistinctColours(p), 40u);
  // Sky above the horizon, grass beside the road, the dark title bar along
  // the top with white lettering in it.
  const uint8_t* sky = p.at(320, 120);
  EXPECT_GT(sky[2], sky[0]) << "blue sky";
  const uint8_t* grass = p.at(20, 250);
  EXPECT_GT(grass[1], grass[0] + 40) << "green ground";
  EXPECT_LT(p.at(630, 5)[0], 80) << "dark bar";
  int lettering = 0;
  for (int y = 5; y < 35; ++y)
    for (int x = 20; x < 160; ++x)
      if (p.at(x, y)[0] > 200 && p.at(x, y)[1] > 200 && p.at(x, y)[2] > 200) ++lettering;
  EXPECT_GT(lettering, 50) << "the title's text";
}

}  // namespace
