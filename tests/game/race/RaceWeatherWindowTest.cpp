// One seeded race in a real window (a private X server with Mesa's software
// OpenGL) by clear day, storm, fog, snow and night: each picture shows a
// scene, the night is darker than the day and every weather looks unlike
// clear weather.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/PngImage.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::DistinctColours;
using testsupport::Picture;

double MeanBrightness(const Picture& p) {
  double sum = 0.0;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) sum += (p.rgba[i] + p.rgba[i + 1] + p.rgba[i + 2]) / 3.0;
  return sum / static_cast<double>(p.rgba.size() / 4);
}

// Mean difference per channel between two pictures of one size.
double MeanDifference(const Picture& a, const Picture& b) {
  double sum = 0.0;
  for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
    if (i % 4 != 3) sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
  return sum / static_cast<double>(a.rgba.size() / 4 * 3);
}

TEST(RaceWeatherWindowTest, EachWeatherAndTheNightLookTheirOwn) {
  const fs::path exe = testsupport::RedlineExecutable();
  ASSERT_TRUE(fs::exists(exe)) << exe << " is not built";
  testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.display().empty()) << display.error();
  testsupport::TempDir dir("redline-weather");
  const fs::path audio = dir.WriteFile("alsoft.conf", "drivers = null\n");
  const char* asan = std::getenv("ASAN_OPTIONS");

  struct Run {
    const char* name;
    std::vector<std::string> options;
  };
  const Run runs[] = {
      {"cleared", {"--weather", "cleared"}}, {"storm", {"--weather", "storm"}}, {"fog", {"--weather", "fog"}},
      {"snow", {"--weather", "snow"}},       {"night", {"--weather", "cleared", "--night"}},
  };
  std::map<std::string, Picture> shots;
  for (const Run& run : runs) {
    const fs::path shot = dir / (std::string(run.name) + ".png");
    std::vector<std::string> args{exe.string(), "--windowed", "480x270", "--race", "oneway", "--seed", "4",
                                  "--camera", "near", "--hold-throttle", "--frames", "200", "--screenshot",
                                  shot.string(), "--quiet", "--data-dir", (dir / run.name).string()};
    args.insert(args.end(), run.options.begin(), run.options.end());
    testsupport::ChildProcess p(args,
                                {"DISPLAY=" + display.display(), "LIBGL_ALWAYS_SOFTWARE=1",
                                 "ALSOFT_CONF=" + audio.string(),
                                 // X, D-Bus and Mesa keep memory to the end of the process.
                                 std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                                     "detect_leaks=0"},
                                dir.path());
    ASSERT_EQ(p.Wait(300), 0) << run.name << ": " << p.Stderr();
    Picture picture = testsupport::LoadPicture(shot);
    ASSERT_EQ(picture.width, 480) << run.name;
    EXPECT_GE(DistinctColours(picture), 20u) << run.name << " is blank";
    shots[run.name] = std::move(picture);
  }
  EXPECT_LT(MeanBrightness(shots["night"]), MeanBrightness(shots["cleared"]) * 0.6);
  for (const char* weather : {"storm", "fog", "snow", "night"})
    EXPECT_GT(MeanDifference(shots[weather], shots["cleared"]), 12.0) << weather << " looks like clear weather";
}

}  // namespace
