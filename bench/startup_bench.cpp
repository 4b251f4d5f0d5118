// Wall time of a cold start: from starting the `redline` process to the
// first frame of "SceneMenu" with "UiPlay" open, headless, with remote
// configuration choosing neither the splash nor the start-up ad. Each
// repetition runs the executable once with a fresh data directory and
// --exit-when-menu, so the time also holds the process's own exit (an upper
// bound). The median over the repetitions is the figure to read.
//
// The executable is found next to this program's build folder
// (<build>/app/redline), or at the path in $REDLINE_EXE.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path RedlineExecutable() {
  if (const char* given = std::getenv("REDLINE_EXE")) return given;
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return self.parent_path().parent_path() / "app" / "redline";
}

// A fresh directory, removed with its contents when the run is over.
struct ScratchDir {
  ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "redline-startup-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data())) path = buffer.data();
  }
  ~ScratchDir() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
  fs::path path;
};

// Runs the executable once; answers the seconds from spawn to exit, or a
// negative value (with `error` set) when the run failed or never reached
// the menu.
double RunOnce(const fs::path& exe, std::string& error) {
  ScratchDir dir;
  if (dir.path.empty()) {
    error = "cannot make a temporary directory";
    return -1.0;
  }
  const fs::path remote = dir.path / "remote.json";
  std::ofstream(remote) << R"({"splash_crosspromotion_enabled": false, "splash_enable_interstitial": false})";
  const fs::path data = dir.path / "data";
  fs::create_directories(data);
  const fs::path out = dir.path / "trace.txt";

  std::vector<std::string> args = {exe.string(), "--headless", "--quiet", "--frames", "3000", "--exit-when-menu",
                                   "--trace-startup", "--data-dir", data.string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("REDLINE_BACKEND_REMOTE_CONFIG=", 0) != 0) env.emplace_back(*e);
  env.push_back("REDLINE_BACKEND_REMOTE_CONFIG=" + remote.string());
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  const auto begin = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    error = "cannot start " + exe.string();
    return -1.0;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "redline did not exit cleanly";
    return -1.0;
  }
  std::stringstream trace;
  trace << std::ifstream(out).rdbuf();
  if (trace.str().find("startup: menu open on UiPlay") == std::string::npos) {
    error = "redline stopped before the menu showed UiPlay";
    return -1.0;
  }
  return seconds;
}

void BM_ColdStartToMenu(benchmark::State& state) {
  const fs::path exe = RedlineExecutable();
  for (auto _ : state) {
    std::string error;
    double seconds = RunOnce(exe, error);
    if (seconds < 0.0) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(seconds);
  }
}

BENCHMARK(BM_ColdStartToMenu)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
