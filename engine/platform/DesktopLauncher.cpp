/*
 * Starts `xdg-open` in a detached process, or hands its argument vector to a runner that tests
 * install. Open first checks the on/off flag and the desktop session, then takes the runner under
 * a mutex and otherwise falls through to Spawn. The flag is atomic and has no lock of its own.
 */
#include "engine/platform/DesktopLauncher.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::atomic<bool> g_enabled{false};

std::mutex& RunnerMutex() {
  static std::mutex m;
  return m;
}

DesktopLauncher::Runner& TestRunner() {
  static DesktopLauncher::Runner r;
  return r;
}

// A variable set to the empty string counts as absent.
bool Present(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

// Double fork: the middle child exits at once so the opener is adopted by
// init and never left as a zombie of ours.
bool Spawn(const std::vector<std::string>& args) {
  // Built before the fork, since allocating in the child of a threaded process can deadlock. The
  // pointers borrow from `args`, and execvp needs the closing null.
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    pid_t grandchild = fork();
    if (grandchild == 0) {
      // Keep none of the game's files (preferences, sockets) open in the opener.
      close_range(3, ~0u, 0);
      execvp(argv[0], argv.data());
      // _exit skips the exit handlers and stdio buffers inherited from the game.
      _exit(127);
    }
    // The exit code carries the second fork's result back to the waiting parent.
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void DesktopLauncher::SetEnabled(bool enabled) { g_enabled.store(enabled); }
bool DesktopLauncher::enabled() { return g_enabled.load(); }

bool DesktopLauncher::Available() {
  return g_enabled.load() && (Present("DISPLAY") || Present("WAYLAND_DISPLAY"));
}

bool DesktopLauncher::Open(const std::string& target) {
  if (!Available()) return false;
  std::vector<std::string> argv{"xdg-open", target};
  Runner runner;
  {
    std::lock_guard<std::mutex> lock(RunnerMutex());
    // Copied so the runner is called without the lock held.
    runner = TestRunner();
  }
  bool started = runner ? runner(argv) : Spawn(argv);
  if (!started) Debug::LogError("DesktopLauncher: could not start xdg-open");
  return started;
}

void DesktopLauncher::SetRunnerForTests(Runner runner) {
  std::lock_guard<std::mutex> lock(RunnerMutex());
  TestRunner() = std::move(runner);
}

}  // namespace engine
