/*
 * Starts programs with a changed environment, collects their output in files and makes sure they
 * are ended and reaped. ChildProcess and VirtualDisplay both go through Spawn, WaitPid and Kill; a
 * pid of -1 marks a failed start. VirtualDisplay also reads the display number from a pipe, and
 * WindowedEnvironment turns that display into variables for a child.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// Starts `args` with `env` laid over the inherited environment; stdout and
// stderr go to the files given (none: inherited).
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const fs::path& out,
            const fs::path& err) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> entries;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    // An inherited entry is dropped when `env` has the same name, because with duplicates a child
    // could see the old value.
    for (const auto& x : env) replaced = replaced || NameOf(entry) == NameOf(x);
    if (!replaced) entries.push_back(entry);
  }
  entries.insert(entries.end(), env.begin(), env.end());
  std::vector<char*> envp;
  // Pointers are taken only once `entries` is complete, since a growing vector moves its strings
  // and would leave them dangling.
  for (auto& e : entries) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!out.empty()) posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!err.empty()) posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  // posix_spawn does not search PATH, so args[0] has to be a path to the program.
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// Waits for `pid` up to `seconds`; true with `status` once it ended.
bool WaitPid(pid_t pid, double seconds, int& status) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  do {
    // WNOHANG makes waitpid return 0 while the child runs. The check comes before the time test,
    // so even a wait of 0 seconds looks once.
    if (waitpid(pid, &status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < until);
  return false;
}

void Kill(pid_t pid) {
  kill(pid, SIGKILL);
  // Reaps the killed child, which would otherwise stay as a zombie.
  waitpid(pid, nullptr, 0);
}

}  // namespace

fs::path RedlineExecutable() {
  if (const char* e = std::getenv("REDLINE_EXECUTABLE"); e && *e) return e;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // Two levels up from the test binary: build/tests/unit leads to build/app/redline.
  return self.parent_path().parent_path() / "app" / "redline";
}

fs::path FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    // The last entry has no colon, so its end is capped at the length. For "/usr/bin:/bin" the
    // pieces are 0 to 8 and 9 to 13; start then becomes 14 and the loop ends.
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

ChildProcess::ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& env,
                           const fs::path& outputDir) {
  // Numbered, so several children can share a folder.
  static std::atomic<int> next{0};
  const std::string n = std::to_string(next++);
  out_ = outputDir / ("stdout-" + n + ".txt");
  err_ = outputDir / ("stderr-" + n + ".txt");
  pid_ = Spawn(args, env, out_, err_);
}

ChildProcess::~ChildProcess() {
  // Once the child is reaped its pid may belong to another process, so `exited_` guards against
  // killing a stranger.
  if (pid_ > 0 && !exited_) Kill(pid_);
}

void ChildProcess::Signal(int signal) const {
  if (pid_ > 0 && !exited_) kill(pid_, signal);
}

int ChildProcess::Wait(double seconds) {
  if (pid_ <= 0) return -1;
  if (exited_) return code_;
  int status = 0;
  if (!WaitPid(pid_, seconds, status)) {
    // A timeout ends the child for good, and later calls return the stored -1.
    Kill(pid_);
    exited_ = true;
    return code_ = -1;
  }
  exited_ = true;
  return code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ChildProcess::Stdout() const { return ReadAll(out_); }
std::string ChildProcess::Stderr() const { return ReadAll(err_); }

VirtualDisplay::VirtualDisplay() {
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
               {}, "/dev/null", "/dev/null");
  // The parent closes its copy of the write end; otherwise read would not see end of file if Xvfb
  // exits early.
  close(fds[1]);
  // Xvfb writes its display number once it accepts clients.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  // The 15 second limit applies to each byte, not to the whole number. The text "99" and a newline
  // give the display ":99".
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

VirtualDisplay::~VirtualDisplay() {
  if (pid_ <= 0) return;
  // SIGTERM lets Xvfb clean up after itself; SIGKILL follows only if it still runs after 10
  // seconds.
  kill(pid_, SIGTERM);
  int status = 0;
  if (!WaitPid(pid_, 10, status)) Kill(pid_);
}

std::vector<std::string> WindowedEnvironment(const std::string& display, const std::filesystem::path& dir) {
  const std::filesystem::path audio = dir / "alsoft.conf";
  std::ofstream(audio) << "drivers = null\n";
  const char* asan = std::getenv("ASAN_OPTIONS");
  // The leak setting goes after inherited options so that it wins over an earlier one: "a=1"
  // becomes "a=1:detect_leaks=0".
  return {"DISPLAY=" + display, "LIBGL_ALWAYS_SOFTWARE=1", "ALSOFT_CONF=" + audio.string(),
          std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0"};
}

}  // namespace testsupport
