// Whole-file writes of the stand-ins that keep their state in the data
// directory.
#include "engine/platform/PlatformFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::platform_files::ReadAll;
using engine::platform_files::WriteAtomically;

// Two writers of one file at once (two threads here, two runs of the game
// elsewhere) each write their own temporary file: every write succeeds, the
// file always holds one writer's whole text, and nothing is left beside it.
TEST(PlatformFilesTest, WritersOfOneFileNeverShareATemporaryFile) {
  testsupport::TempDir dir("redline-files");
  const fs::path file = dir / "state.json";
  const std::string texts[] = {std::string(200000, 'a'), std::string(150000, 'b')};
  std::atomic<int> failures{0};
  std::atomic<int> mixed{0};
  std::vector<std::thread> writers;
  for (const std::string& text : texts) {
    writers.emplace_back([&, text] {
      for (int i = 0; i < 40; ++i) {
        if (!WriteAtomically(file, text)) ++failures;
        const std::optional<std::string> now = ReadAll(file);
        if (!now || (*now != texts[0] && *now != texts[1])) ++mixed;
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(mixed.load(), 0);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"state.json"});
}

TEST(PlatformFilesTest, AFailedWriteLeavesTheFileAsItWas) {
  testsupport::TempDir dir("redline-files");
  const fs::path file = dir / "state.json";
  ASSERT_TRUE(WriteAtomically(file, "old"));
  // A folder in the way of the rename.
  const fs::path blocked = dir / "blocked";
  fs::create_directories(blocked / "inside");
  EXPECT_FALSE(WriteAtomically(blocked, "new"));
  EXPECT_FALSE(WriteAtomically(dir / "missing" / "state.json", "new"));
  EXPECT_EQ(ReadAll(file), std::optional<std::string>("old"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"blocked", "state.json"})) << "no temporary file is left";
}

}  // namespace
