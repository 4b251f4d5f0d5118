// A headless race on a Monday feeds the week's distance quest, as the
// shipped executable runs it.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

fs::path Redline() {
  if (const char* e = std::getenv("REDLINE_EXECUTABLE"); e && *e) return e;
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "app" / "redline";
}

TEST(QuestRaceTest, ATrainingRaceOnAMondayStoresDrivePoints) {
  testsupport::TempDir data("redline-quest-race");
  const fs::path dir = data / "data";
  // 2027-03-01 is a Monday; local time is UTC for the run.
  const std::string cmd = "TZ=UTC " + Redline().string() + " --headless --quiet --data-dir '" + dir.string() +
                          "' --clock 2027-03-01T10:00:00Z --race training --seed 7 --hold-throttle >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  ASSERT_TRUE(engine::PlayerPrefs::Open(dir));
  EXPECT_EQ(engine::PlayerPrefs::GetString("drive_100_kmDateTimeActive"), "03/01/2027 00:00:00");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("drive_100_kmState", -1), 1);
  // About 3 km ridden, whole kilometres reported.
  const int km = engine::PlayerPrefs::GetInt("drive_100_kmdrivePoints");
  EXPECT_GE(km, 2);
  EXPECT_LE(km, 3);
  // Thursday's quest is not open on a Monday.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("make_30_reverse_overtakesState", 0), 0);
  engine::PlayerPrefs::Close();
}

}  // namespace
