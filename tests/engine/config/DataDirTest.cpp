/*
 * Checks which directory DataDir picks from XDG_DATA_HOME, from HOME or from an explicit Set, and
 * that it creates it. The choice is static state, so the fixture resets it around each test, and
 * the chosen paths lie in a temporary folder.
 */
#include "engine/config/DataDir.h"

#include <gtest/gtest.h>

#include "tests/engine/config/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::ScopedEnv;

class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override { DataDir::ResetForTests(); }
  void TearDown() override { DataDir::ResetForTests(); }
  testsupport::TempDir dir_{"redline-datadir"};
};

TEST_F(DataDirTest, FollowsXdgDataHomeAndCreatesParents) {
  // Neither level exists yet, so Get has to create the parents too.
  std::filesystem::path xdg = dir_.path() / "deep" / "share";
  ScopedEnv env("XDG_DATA_HOME", xdg.string());
  EXPECT_EQ(DataDir::Get(), xdg / "redline");
  EXPECT_TRUE(std::filesystem::is_directory(xdg / "redline"));
  EXPECT_EQ(DataDir::PathFor("prefs.db"), xdg / "redline" / "prefs.db");
}

TEST_F(DataDirTest, FallsBackToHomeWhenXdgDataHomeIsUnsetOrRelative) {
  // HOME points into the temporary folder, which keeps the fallback out of the real home
  // directory.
  ScopedEnv home("HOME", dir_.path().string());
  for (std::optional<std::string> xdg : {std::optional<std::string>(), std::optional<std::string>("relative/dir")}) {
    SCOPED_TRACE(xdg.value_or("(unset)"));
    ScopedEnv env("XDG_DATA_HOME", xdg);
    EXPECT_EQ(DataDir::Get(), dir_.path() / ".local" / "share" / "redline");
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir_.path() / ".local" / "share" / "redline"));
  // A relative value must be ignored, not created under the working directory.
  EXPECT_FALSE(std::filesystem::exists("relative"));
}

TEST_F(DataDirTest, SetReplacesTheDirectory) {
  ScopedEnv env("XDG_DATA_HOME", (dir_.path() / "xdg").string());
  // Resolving the directory first shows that Set overrides a choice already made.
  ASSERT_EQ(DataDir::Get(), dir_.path() / "xdg" / "redline");

  std::filesystem::path chosen = dir_.path() / "from-option" / "data";
  DataDir::Set(chosen);
  EXPECT_EQ(DataDir::Get(), chosen);
  EXPECT_TRUE(std::filesystem::is_directory(chosen));
  EXPECT_EQ(DataDir::PathFor("games.json"), chosen / "games.json");

  // Each Set makes its directory again, even one removed during the run.
  std::filesystem::remove_all(chosen);
  DataDir::Set(chosen);
  EXPECT_EQ(DataDir::Get(), chosen);
  EXPECT_TRUE(std::filesystem::is_directory(chosen));
}

}  // namespace
}  // namespace engine
