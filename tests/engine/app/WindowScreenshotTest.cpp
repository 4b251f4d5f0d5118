// The shipped `redline` in a real window: a private X server (Xvfb, with
// Mesa's software OpenGL) is started for the test, the game renders a number
// of frames and writes a screenshot, and the picture is checked.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

using testsupport::RedlineExecutable;

fs::path FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const auto& x : extraEnv) replaced = replaced || entry.substr(0, entry.find('=')) == x.substr(0, x.find('='));
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  return pid;
}

// Waits for the child up to `seconds`; answers its exit code, or -1 after
// killing it (or when it did not exit normally).
int WaitFor(pid_t pid, int seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

// A private X server on a display number it picks itself.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    const fs::path xvfb = FindProgram("Xvfb");
    if (xvfb.empty()) {
      error_ = "Xvfb is not installed (scripts/setup installs it)";
      return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
      error_ = "no pipe";
      return;
    }
    pid_ = Spawn({xvfb.string(), "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24", "-nolisten",
                  "tcp", "-noreset"},
                 {});
    close(fds[1]);
    // Xvfb writes its display number once it accepts clients.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (pid_ > 0 && poll(&p, 1, 15000) > 0) {
      char c;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (number.empty()) {
      error_ = "Xvfb did not start";
      return;
    }
    display_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      WaitFor(pid_, 10);
    }
  }
  const std::string& display() const { return display_; }
  const std::string& error() const { return error_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string error_;
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // top row first
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

Picture Load(const fs::path& file) {
  Picture p;
  int channels = 0;
  stbi_uc* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
  if (!data) return Picture{};
  p.rgba.assign(data, data + static_cast<size_t>(p.width) * p.height * 4);
  stbi_image_free(data);
  return p;
}

// Colours told apart at 4 bits a channel.
size_t DistinctColours(const Picture& p) {
  std::set<int> colours;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
    colours.insert((p.rgba[i] >> 4) << 8 | (p.rgba[i + 1] >> 4) << 4 | (p.rgba[i + 2] >> 4));
  return colours.size();
}

class WindowScreenshotTest : public ::testing::Test {
 protected:
  // Runs redline in a window on the test's display; answers its exit code.
  int RunRedline(const std::vector<std::string>& options) {
    std::vector<std::string> args{RedlineExecutable().string(), "--windowed", "640x360", "--data-dir",
                                  (dir / "data").string(), "--quiet"};
    args.insert(args.end(), options.begin(), options.end());
    const fs::path audio = dir.WriteFile("alsoft.conf", "drivers = null\n");
    const char* asan = std::getenv("ASAN_OPTIONS");
    const pid_t pid = Spawn(args, {"DISPLAY=" + display.display(), "LIBGL_ALWAYS_SOFTWARE=1",
                                   // Silent but working sound, whatever the machine has.
                                   "ALSOFT_CONF=" + audio.string(),
                                   // X, D-Bus and Mesa keep memory to the end of the process, which
                                   // leak checking would report as ours.
                                   std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                                       "detect_leaks=0"});
    return pid > 0 ? WaitFor(pid, 240) : -1;
  }

  void SetUp() override {
    ASSERT_TRUE(fs::exists(RedlineExecutable())) << RedlineExecutable() << " is not built";
    ASSERT_FALSE(display.display().empty()) << display.error();
  }

  testsupport::TempDir dir{"redline-window"};
  VirtualDisplay display;
};

TEST_F(WindowScreenshotTest, StartUpReachesTheMenuAndDrawsIt) {
  const fs::path shot = dir / "menu.png";
  ASSERT_EQ(RunRedline({"--screenshot", shot.string(), "--frames", "60"}), 0);
  const Picture p = Load(shot);
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 360);
  EXPECT_GE(DistinctColours(p), 3u) << "not a blank picture";
}

TEST_F(WindowScreenshotTest, RenderCheckSceneShowsTheWorldAndItsUi) {
  const fs::path shot = dir / "check.png";
  ASSERT_EQ(RunRedline({"--scene", "SceneRenderCheck", "--screenshot", shot.string(), "--frames", "10"}), 0);
  const Picture p = Load(shot);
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

TEST_F(WindowScreenshotTest, WithoutADisplayTheGameRunsHeadless) {
  const fs::path shot = dir / "headless.png";
  const std::vector<std::string> args{RedlineExecutable().string(), "--screenshot", shot.string(), "--frames", "2",
                                      "--data-dir", (dir / "data").string()};
  const pid_t pid = Spawn(args, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
  ASSERT_EQ(pid > 0 ? WaitFor(pid, 120) : -1, 0);
  EXPECT_EQ(Load(shot).width, 1280) << "the headless screen's size";
}

}  // namespace
