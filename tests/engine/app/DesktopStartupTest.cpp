// The shipped `redline` started as a new player, a launcher or a packager
// would: its exit status and what it prints, for the ways a start can go
// wrong and for the ways a run is ended from outside.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ChildProcess;
using testsupport::RedlineExecutable;

// A file that cannot be opened gives an empty string, so a missing log shows up as a failed
// Contains check and not as an error here.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Counts newline characters, so text after the last newline is not counted: "a\nb" is 1.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Runs the built program as a child process. Start() puts together the command line and
// environment, and the tests then look at the exit status, the two output streams and the files
// left in the data folder. The virtual display is shared by the whole suite, while the temporary
// folder is new for each test, so no test sees another's log or preferences.
class DesktopStartupTest : public ::testing::Test {
 protected:
  // Made once per suite, before the first test, and deleted after the last. A failure to start is
  // not reported here; tests that open windows check that the display name is not empty.
  static void SetUpTestSuite() { display_ = new testsupport::VirtualDisplay(); }
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(fs::exists(RedlineExecutable())) << RedlineExecutable() << " is not built"; }

  // What every start here shares: its own data and config folders, silent
  // but working sound, no error boxes to wait on, and a window on the
  // private display unless a case says otherwise.
  std::vector<std::string> Environment(const std::vector<std::string>& extra) const {
    // Options already set by the caller are kept and ours goes last, where it wins over an earlier
    // setting of the same flag: "halt_on_error=1" becomes "halt_on_error=1:detect_leaks=0".
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> env{
        "XDG_CONFIG_HOME=" + (dir / "config").string(),
        "ALSOFT_CONF=" + dir.WriteFile("alsoft.conf", "drivers = null\n").string(),
        "REDLINE_ERROR_DIALOGS=0",
        "DISPLAY=" + display_->display(),
        "WAYLAND_DISPLAY=",
        "LIBGL_ALWAYS_SOFTWARE=1",
        // X, D-Bus and Mesa keep memory to the end of the process, which
        // leak checking would report as ours.
        std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0",
    };
    // A case's own entries win over these.
    auto name = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    // The base entry is removed by name and not merely followed by a second one, because a
    // variable listed twice leaves it open which value the program reads. So "DISPLAY=:9999" takes
    // out the private display's entry first. A name without a base entry is simply added.
    for (const auto& e : extra) {
      std::erase_if(env, [&](const std::string& base) { return name(base) == name(e); });
      env.push_back(e);
    }
    return env;
  }

  // The program and its data folder go in front of the case's own arguments. The folder is the
  // same for every call within a test, so one run must have ended before the next starts. The
  // caller owns the process.
  std::unique_ptr<ChildProcess> Start(std::vector<std::string> args, const std::vector<std::string>& env = {},
                                      const fs::path& program = RedlineExecutable()) const {
    args.insert(args.begin(), {program.string(), "--data-dir", data.string()});
    return std::make_unique<ChildProcess>(args, Environment(env), dir.path());
  }

  fs::path LogFile() const { return data / "redline.log"; }

  // Waits (wall clock) until the running game's start-up reached the menu.
  static bool WaitForMenu(const ChildProcess& p, double seconds) {
    // The line waited for is a start-up trace, so callers pass --trace-startup. Output is polled
    // every 20 ms on the steady clock, which a change of the system time does not disturb; false
    // means that the whole wait went by.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      if (Contains(p.Stdout(), "startup: menu open on")) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // Has to stay above data, which is initialised from it: members are built in the order they are
  // declared.
  testsupport::TempDir dir{"redline-start"};
  fs::path data = dir / "data";
  static testsupport::VirtualDisplay* display_;
};

testsupport::VirtualDisplay* DesktopStartupTest::display_ = nullptr;

TEST_F(DesktopStartupTest, EachStartEndsWithItsStatusAndItsOneLine) {
  // Without a display the window cases would fail with a misleading message, so the test stops
  // here and shows why the display did not come up.
  ASSERT_FALSE(display_->display().empty()) << display_->error();
  fs::create_directories(dir / "shots");
  struct Case {
    std::string name;
    std::vector<std::string> args;
    std::vector<std::string> env;
    int code;
    int terminalLines;                  // lines on stderr
    std::vector<std::string> terminal;  // each part in what stderr shows
    // This and the next field have defaults so that a case can end after its stderr parts.
    std::vector<std::string> output = {};  // each part in stdout
    std::function<void()> after = {};      // more checks once it ended
  };
  // Declared outside the table because the checks in it capture this string by reference and run
  // later, in the loop.
  const std::string shots = (dir / "shots").string();
  // OpenAL through ALSA: on a machine without a sound card both libraries
  // complain on stderr unless they are kept quiet.
  const std::string alsa = "ALSOFT_CONF=" + dir.WriteFile("alsa.conf", "drivers = alsa\n").string();
  // The pattern behind the numbers: a start that is refused exits with 1 and puts exactly one line
  // on stderr, saying what is wrong and often what to do instead. A run that works exits with 0
  // and leaves stderr empty, unless --verbose asks for the log; that case has -1 lines, as the
  // length of a log is not fixed.
  const Case cases[] = {
      {"version", {"--version"}, {}, 0, 0, {}, {"redline " + engine::Application::version() + "\n"}},
      {"help lists the scenes", {"--help"}, {}, 0, 0, {}, {"--scene NAME", "SceneInit", "SceneRenderCheck"}},
      {"a clean headless run prints nothing", {"--headless", "--frames", "30"}, {}, 0, 0, {}, {}},
      {"a window, with or without a sound card, prints nothing", {"--frames", "5"}, {alsa}, 0, 0, {}, {}},
      {"verbose prints the whole log", {"--headless", "--frames", "30", "--verbose"}, {}, 0, -1,
       {"redline: stopped after 30 frames"}},
      {"no display",
       {},
       {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="},
       1,
       1,
       {"[error] redline: no display", "--headless"}},
      {"an unreachable display", {}, {"DISPLAY=:9999"}, 1, 1, {"no display", "--headless"}},
      {"OpenGL 2.1 only", {}, {"MESA_GL_VERSION_OVERRIDE=2.1"}, 1, 1, {"no OpenGL 3.3 core context", "--headless"}},
      {"missing assets",
       {"--headless"},
       {"REDLINE_ASSETS_DIR=" + (dir / "no-assets").string()},
       1,
       1,
       {"no assets folder found", (dir / "no-assets").string()}},
      {"screenshot to a folder",
       {"--screenshot", shots, "--frames", "2"},
       {},
       1,
       1,
       {"cannot write the screenshot " + shots, "it is a folder"},
       {},
       [&] {
         EXPECT_TRUE(fs::is_directory(shots)) << "the folder is kept";
         EXPECT_TRUE(fs::is_empty(shots));
       }},
      {"screenshot into a missing folder",
       {"--screenshot", shots + "/none/shot.png"},
       {},
       1,
       1,
       {"its folder does not exist"}},
      {"screenshot headless",
       {"--headless", "--screenshot", shots + "/shot.png"},
       {},
       1,
       1,
       {"--screenshot needs the OpenGL renderer", "--headless"},
       {},
       [&] { EXPECT_FALSE(fs::exists(shots + "/shot.png")) << "no black picture"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Start(c.args, c.env);
    ASSERT_TRUE(p->started());
    // The process has to be over before its output is judged: the line count is exact, and a line
    // still to come would be missed.
    EXPECT_EQ(p->Wait(120), c.code);
    const std::string terminal = p->Stderr();
    // A negative count means that the number of lines is not checked, only the parts.
    if (c.terminalLines >= 0) {
      EXPECT_EQ(Lines(terminal), c.terminalLines) << terminal;
    }
    for (const auto& part : c.terminal) EXPECT_TRUE(Contains(terminal, part)) << part << " not in:\n" << terminal;
    for (const auto& part : c.output) EXPECT_TRUE(Contains(p->Stdout(), part)) << part << " not in:\n" << p->Stdout();
    if (c.after) c.after();
  }
}

TEST_F(DesktopStartupTest, TheLogFileHoldsEveryLineAndKeepsThePreviousRun) {
  // The two runs differ in their frame count, so that 5 and 7 tell afterwards which run a log
  // belongs to. --quiet is given to show that it does not thin out the file.
  ASSERT_EQ(Start({"--headless", "--frames", "5", "--quiet"})->Wait(120), 0);
  ASSERT_EQ(Start({"--headless", "--frames", "7", "--quiet"})->Wait(120), 0);
  const std::string log = ReadFile(LogFile());
  EXPECT_TRUE(Contains(log, "redline " + engine::Application::version() + ", assets in ")) << log;
  // The newline on either side is part of the check: the text must fill its line, with no level or
  // prefix in front.
  EXPECT_TRUE(Contains(log, "\nFetch encountered an error.\n")) << "the game's own lines, as they are";
  EXPECT_TRUE(Contains(log, "redline: stopped after 7 frames"));
  // The second start moved the first run's log aside instead of adding to it or dropping it.
  EXPECT_TRUE(Contains(ReadFile(data / "redline.log.1"), "redline: stopped after 5 frames"));
}

TEST_F(DesktopStartupTest, AStopSignalEndsTheRunAsClosingDoes) {
  ASSERT_FALSE(display_->display().empty()) << display_->error();
  struct Case {
    bool headless;
    int signal;
    const char* name;
  };
  const Case cases[] = {
      {true, SIGTERM, "SIGTERM"}, {true, SIGINT, "SIGINT"},   {true, SIGHUP, "SIGHUP"},
      {false, SIGHUP, "SIGHUP"},  {false, SIGTERM, "SIGTERM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.headless ? "headless " : "window ") + c.name);
    // The checks below read the log and the preferences from disk. Starting each case without them
    // makes sure that what is found was written by this run and not by the one before.
    fs::remove_all(data);
    std::vector<std::string> args{"--trace-startup"};
    if (c.headless) args.push_back("--headless");
    if (!c.headless) args.insert(args.end(), {"--windowed", "320x180"});
    auto p = Start(args);
    // The signal is held back until the menu is open, because the preferences checked further down
    // are stored during start-up.
    ASSERT_TRUE(WaitForMenu(*p, 120)) << p->Stderr();
    p->Signal(c.signal);
    // A run that ignores the signal would go on until the wait kills it.
    EXPECT_EQ(p->Wait(10), 0);
    const std::string log = ReadFile(LogFile());
    EXPECT_TRUE(Contains(log, std::string("redline: ") + c.name + " received; stopping")) << log;
    EXPECT_TRUE(Contains(log, "redline: stopped after ")) << log;
    // What the start-up stored before the signal is in the preferences.
    engine::PrefsStore prefs;
    // Opened once the child has exited, so this reads what really reached the file.
    ASSERT_TRUE(prefs.Open(data / engine::PrefsStore::kFileName));
    // The fallback of 0 differs from the expected 1, so a key that was never stored fails the
    // check.
    EXPECT_EQ(prefs.GetInt("segment_id_checked", 0), 1);
    EXPECT_FALSE(prefs.GetString("FirebaseToken").empty());
  }
}

TEST_F(DesktopStartupTest, AnInstalledCopyFindsItsAssetsAndStartsToTheMenu) {
  const fs::path prefix = dir / "prefix";
  // Installs from the build folder into a prefix inside the temporary folder, with the CMake the
  // build was configured with, so nothing on the machine itself is touched.
  ChildProcess install({REDLINE_CMAKE_COMMAND, "--install", REDLINE_BINARY_DIR, "--prefix", prefix.string()}, {},
                       dir.path());
  ASSERT_EQ(install.Wait(120), 0) << install.Stderr();
  const fs::path installed = prefix / "bin" / "redline";
  const fs::path assets = prefix / "share" / "redline" / "assets";
  ASSERT_TRUE(fs::exists(installed));
  ASSERT_TRUE(fs::exists(assets / "Icons" / "redline.png"));

  // Runs the installed binary in place of the built one, which is the default of Start().
  auto p = Start({"--headless", "--exit-when-menu", "--trace-startup"}, {"REDLINE_ASSETS_DIR="}, installed);
  EXPECT_EQ(p->Wait(120), 0) << p->Stderr();
  EXPECT_TRUE(Contains(p->Stdout(), "startup: menu open on")) << p->Stdout();
  // Reaching the menu is not enough, since assets found elsewhere would do for that. The log has
  // to name the folder under the prefix.
  EXPECT_TRUE(Contains(ReadFile(LogFile()), "assets in " + assets.string())) << ReadFile(LogFile());
}

}  // namespace
