// The shipped `redline` and its data folder: one run per folder, a folder
// it cannot use stops it before anything starts, and what it keeps there is
// whole once it has exited.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/config/DataDir.h"
#include "tests/support/PlainUser.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RedlineExecutable;
using testsupport::RunProgram;

// Name to size and modification time of everything in `dir`.
std::map<std::string, std::pair<std::uintmax_t, std::int64_t>> Listing(const fs::path& dir) {
  std::map<std::string, std::pair<std::uintmax_t, std::int64_t>> out;
  for (const auto& entry : fs::directory_iterator(dir)) {
    struct stat st {};
    stat(entry.path().c_str(), &st);
    out[entry.path().filename().string()] = {static_cast<std::uintmax_t>(st.st_size),
                                             st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
  }
  return out;
}

// Whether a process holds the folder's lock.
bool LockHeld(const fs::path& dir) {
  const int fd = open((dir / engine::DataDir::kLockFile).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(fd);
  return held;
}

int Lines(const std::string& output) { return static_cast<int>(std::count(output.begin(), output.end(), '\n')); }

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(fs::exists(RedlineExecutable())) << RedlineExecutable() << " is not built"; }

  std::vector<std::string> Args(const fs::path& dataDir, int frames) const {
    return {RedlineExecutable().string(), "--headless", "--quiet", "--frames", std::to_string(frames), "--data-dir",
            dataDir.string()};
  }
};

// A second run on a folder in use says so in one line and leaves; the folder
// is as the first run left it. Once the first has gone the folder is free.
TEST_F(DataFolderTest, ASecondRunOnAFolderInUseStopsTouchingNothing) {
  testsupport::TempDir dir("redline-data");
  std::vector<std::string> first = Args(dir.path(), 0);
  first.erase(first.begin() + 3, first.begin() + 5);  // no frame limit: it runs until it is ended
  const pid_t running = testsupport::StartProgram(first);
  ASSERT_GT(running, 0);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!LockHeld(dir.path()) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const bool held = LockHeld(dir.path());
  // Held still while the second runs, so that only the second can change the folder.
  kill(running, SIGSTOP);
  const auto before = Listing(dir.path());

  const testsupport::ProgramResult second = RunProgram(Args(dir.path(), 30), 120);
  const auto after = Listing(dir.path());
  kill(running, SIGKILL);
  waitpid(running, nullptr, 0);

  ASSERT_TRUE(held) << "the first run never took the folder";
  EXPECT_EQ(second.exitCode, 1) << second.output;
  EXPECT_EQ(Lines(second.output), 1) << second.output;
  EXPECT_NE(second.output.find("already running with the data folder " + dir.path().string()), std::string::npos)
      << second.output;
  EXPECT_TRUE(before == after) << "the second run changed the folder";

  const testsupport::ProgramResult alone = RunProgram(Args(dir.path(), 30), 120);
  EXPECT_EQ(alone.exitCode, 0) << alone.output;
}

// A folder that cannot be made or written stops the run at once with one
// line naming it and why, rather than a game that saves nothing.
TEST_F(DataFolderTest, AFolderThatCannotBeUsedStopsTheRun) {
  testsupport::TempDir dir("redline-data");
  fs::permissions(dir.path(), fs::perms(0711));
  const fs::path file = dir.WriteFile("a-file", "kept");
  const fs::path readOnly = dir / "read-only";
  fs::create_directory(readOnly);
  const std::optional<testsupport::PlainUser> user = testsupport::PlainUserForTests();

  struct Case {
    const char* name;
    fs::path folder;
    const char* reason;
    bool asPlainUser;
  };
  const Case cases[] = {
      {"a path that is a file", file, "is not a folder", false},
      {"a folder under a file", file / "data", "cannot create the data folder", false},
      {"a read-only folder", readOnly, "cannot write to the data folder", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.asPlainUser && !user) {
      std::printf("skipped \"%s\": running as root and the system has no other user\n", c.name);
      continue;
    }
    if (c.asPlainUser) {
      testsupport::GiveTo(c.folder, *user);
      fs::permissions(c.folder, fs::perms(0555));
    }
    const testsupport::ProgramResult run =
        RunProgram(Args(c.folder, 30), 120, c.asPlainUser ? user : std::nullopt);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(Lines(run.output), 1) << run.output;
    EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.folder.string()), std::string::npos) << run.output;
  }
  std::ifstream in(file);
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "kept");
  fs::permissions(readOnly, fs::perms::owner_all);
  EXPECT_TRUE(fs::is_empty(readOnly));
}

// A preferences file that alone may not be written, in a folder that may:
// the game runs on the values it holds, says once that nothing will be
// saved, and leaves the file as it was.
TEST_F(DataFolderTest, AReadOnlyPreferencesFileKeepsItsValuesAndTheGameRuns) {
  const std::optional<testsupport::PlainUser> user = testsupport::PlainUserForTests();
  if (!user) GTEST_SKIP() << "running as root and the system has no other user to test permissions with";
  testsupport::TempDir dir("redline-data");
  fs::permissions(dir.path(), fs::perms(0711));
  const fs::path data = dir / "data";
  fs::create_directory(data);
  ASSERT_EQ(RunProgram(Args(data, 30), 120).exitCode, 0);
  const fs::path prefs = data / "prefs.db";
  ASSERT_TRUE(fs::exists(prefs));
  std::ifstream in(prefs, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const auto& entry : fs::directory_iterator(data)) testsupport::GiveTo(entry.path(), *user);
  testsupport::GiveTo(data, *user);
  testsupport::GiveTo(prefs, {0, 0});  // left by a run as root
  fs::permissions(prefs, fs::perms(0444));

  const testsupport::ProgramResult run = RunProgram(Args(data, 30), 120, user);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Lines(run.output), 1) << run.output;
  EXPECT_NE(run.output.find("nothing will be saved"), std::string::npos) << run.output;
  std::ifstream again(prefs, std::ios::binary);
  EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()) == bytes);
}

// After a run has exited, the games service's achievements and scores are
// in its file, whole, with no write-ahead log left beside it.
TEST_F(DataFolderTest, TheGamesServiceFileIsWholeAfterExit) {
  testsupport::TempDir dir("redline-data");
  // To the menu, whose start-up signs in: however long the backend's threads
  // take on a busy machine, the run ends after the service has been used.
  std::vector<std::string> args = Args(dir.path(), 1000000);
  args.push_back("--exit-when-menu");
  const testsupport::ProgramResult run = RunProgram(args, 300);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const fs::path file = dir / "games_service.db";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_FALSE(fs::exists(dir / "games_service.db-wal"));

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::vector<std::string> answers;
  auto collect = [](void* out, int, char** values, char**) {
    static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "");
    return 0;
  };
  EXPECT_EQ(sqlite3_exec(db, "PRAGMA integrity_check", collect, &answers, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", collect, &answers,
                         nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  EXPECT_EQ(answers, (std::vector<std::string>{"ok", "achievements", "players", "scores"}));
}

}  // namespace
