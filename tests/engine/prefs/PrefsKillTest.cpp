#include <gtest/gtest.h>

#include "tests/engine/prefs/PrefsKillRounds.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// 200 rounds here; tools/prefs_kill runs the same rounds as long as asked.
constexpr int kRounds = 200;

TEST(PrefsKillTest, KilledWriterLeavesWholeCommittedBatches) {
  testsupport::TempDir dir("redline-prefs");
  const prefs_kill::Result result = prefs_kill::Run(dir.path(), kRounds, 20240229);
  EXPECT_EQ(result.fault, "");
  EXPECT_EQ(result.rounds, kRounds);
  // The kills must have landed both during saves and between them.
  EXPECT_GT(result.withProgress, kRounds / 10);
}

}  // namespace
}  // namespace engine
