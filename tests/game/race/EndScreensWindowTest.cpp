// The end screens drawn in a real window (a private X server with Mesa's
// software OpenGL) over a finished race: the same race is run headless to
// learn when each screen opens, then in the window up to that moment, and
// the picture is checked.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/PngImage.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RedlineExecutable;

// A rider who holds the throttle into the traffic: a crash, the banner, the
// revive offer and, once it runs out, the game-over screen.
const std::vector<std::string> kRace = {"--race", "oneway", "--seed", "2", "--hold-throttle"};

using testsupport::DistinctColours;
using testsupport::Picture;

// Share of pixels that pass `test`.
template <class Test>
double Share(const Picture& p, Test test) {
  size_t n = 0;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) n += test(p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]) ? 1 : 0;
  return p.rgba.empty() ? 0.0 : static_cast<double>(n) / static_cast<double>(p.rgba.size() / 4);
}

class EndScreensWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(RedlineExecutable())) << RedlineExecutable() << " is not built";
    ASSERT_FALSE(display.display().empty()) << display.error();
  }

  // The race run headless with the screen trace: its standard output.
  std::string Headless() {
    std::vector<std::string> args{RedlineExecutable().string(), "--headless", "--quiet", "--trace-screens",
                                  "--data-dir", (dir / "headless").string()};
    args.insert(args.end(), kRace.begin(), kRace.end());
    testsupport::ChildProcess p(args, {}, dir.path());
    EXPECT_EQ(p.Wait(240), 0) << p.Stderr();
    return p.Stdout();
  }

  // The frame in which the headless run added `screen` (its trace's time
  // counts frames of 1/60 s); -1 when it never did.
  int FrameOfScreen(const std::string& screen) {
    std::istringstream lines(Headless());
    const std::string start = "gui added " + screen + " t=";
    for (std::string line; std::getline(lines, line);)
      if (line.rfind(start, 0) == 0) return static_cast<int>(std::lround(std::stod(line.substr(start.size())) * 60.0));
    return -1;
  }

  // The frame the headless run stopped at (its result line's frames).
  int LastFrame() {
    std::istringstream lines(Headless());
    int frames = -1;
    for (std::string line; std::getline(lines, line);) {
      const size_t at = line.find(" frames=");
      if (line.rfind("race ", 0) == 0 && at != std::string::npos) frames = std::stoi(line.substr(at + 8));
    }
    return frames;
  }

  // The race in a window for `frames` frames; answers the picture of the last.
  Picture Window(int frames, const std::string& name) {
    const fs::path shot = dir / (name + ".png");
    std::vector<std::string> args{RedlineExecutable().string(), "--windowed", "320x180", "--data-dir",
                                  (dir / name).string(), "--frames", std::to_string(frames), "--screenshot",
                                  shot.string()};
    args.insert(args.end(), kRace.begin(), kRace.end());
    const fs::path audio = dir.WriteFile("alsoft.conf", "drivers = null\n");
    const char* asan = std::getenv("ASAN_OPTIONS");
    testsupport::ChildProcess p(args,
                                {"DISPLAY=" + display.display(), "LIBGL_ALWAYS_SOFTWARE=1",
                                 "ALSOFT_CONF=" + audio.string(),
                                 // X, D-Bus and Mesa keep memory to the end of the process.
                                 std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                                     "detect_leaks=0"},
                                dir.path());
    EXPECT_EQ(p.Wait(280), 0) << p.Stderr();
    return testsupport::LoadPicture(shot);
  }

  testsupport::TempDir dir{"redline-endscreens"};
  testsupport::VirtualDisplay display;
};

bool Yellow(uint8_t r, uint8_t g, uint8_t b) { return r > 200 && g > 150 && b < 90; }
bool Red(uint8_t r, uint8_t g, uint8_t b) { return r > 120 && r > g + 60 && r > b + 60; }

TEST_F(EndScreensWindowTest, BannerOverTheCrashShowsTheGlow) {
  const int frame = FrameOfScreen("UiFinishGame");
  ASSERT_GT(frame, 0);
  const Picture p = Window(frame + 15, "banner");
  ASSERT_EQ(p.width, 320);
  EXPECT_GE(DistinctColours(p), 20u) << "not a blank picture";
  EXPECT_GT(Share(p, Red), 0.3) << "the red glow over the road";
}

TEST_F(EndScreensWindowTest, ReviveOfferShowsItsRing) {
  const int frame = FrameOfScreen("UiRevive");
  ASSERT_GT(frame, 0);
  const Picture p = Window(frame + 30, "revive");
  ASSERT_EQ(p.width, 320);
  EXPECT_GE(DistinctColours(p), 10u) << "not a blank picture";
  EXPECT_GT(Share(p, Yellow), 0.002) << "the countdown ring";
}

TEST_F(EndScreensWindowTest, GameOverShowsItsPanel) {
  // The race command stops the run once the screen has drawn its first
  // frame; the window's run stops at the same frame.
  const int frame = LastFrame();
  ASSERT_GT(frame, 0);
  const Picture p = Window(frame, "gameover");
  ASSERT_EQ(p.width, 320);
  EXPECT_GE(DistinctColours(p), 10u) << "not a blank picture";
  // A new player's first game over holds its footer back for the offer that
  // comes 2 s later: the panel is what shows.
  EXPECT_GT(Share(p, Red), 0.02) << "the panel's red headline strip";
  EXPECT_GT(Share(p, [](uint8_t r, uint8_t g, uint8_t b) { return r < 50 && g < 50 && b < 60 && b >= r; }), 0.3)
      << "the panel's dark window";
}

}  // namespace
