/*
 * Takes the static preferences through one life: first write, save, close, explicit reopen and
 * delete, all inside a temporary directory.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "engine/config/DataDir.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

TEST(PlayerPrefsTest, FirstUseOpensTheDataDirectory) {
  testsupport::TempDir dir("redline-prefs");
  // The store is shared by the whole process, so one left open by an earlier test would keep
  // SetInt below from opening the new directory.
  PlayerPrefs::Close();
  DataDir::Set(dir.path() / "data");

  PlayerPrefs::SetInt("coins", 12);
  PlayerPrefs::SetString("bike", "bike-2");
  EXPECT_TRUE(PlayerPrefs::IsDirty());
  EXPECT_TRUE(PlayerPrefs::SaveIfDirty());
  EXPECT_FALSE(PlayerPrefs::IsDirty());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "prefs.db"));

  // Opening a directory explicitly reads what was saved there.
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(dir.path() / "data"));
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 12);
  EXPECT_EQ(PlayerPrefs::GetString("bike"), "bike-2");
  EXPECT_TRUE(PlayerPrefs::HasKey("bike"));
  PlayerPrefs::DeleteKey("bike");
  EXPECT_FALSE(PlayerPrefs::HasKey("bike"));
  PlayerPrefs::Close();
  DataDir::ResetForTests();
}

}  // namespace
}  // namespace engine
