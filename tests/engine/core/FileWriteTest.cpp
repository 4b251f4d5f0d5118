/*
 * Checks that WriteFileAtomically creates or replaces a plain file, refuses a folder or a path
 * inside a missing one, and leaves nothing else behind.
 */
#include "engine/core/FileWrite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes unchanged. A file that cannot be opened reads as empty text.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FileWriteTest, ReplacesFilesButNeverAFolderAndLeavesNoTemporaryFile) {
  testsupport::TempDir dir("redline-write");
  fs::create_directories(dir / "empty-folder");
  dir.WriteFile("full-folder/keep.txt", "kept");
  dir.WriteFile("old.png", "old bytes");
  struct Case {
    std::string target;
    bool written;
    std::string error;  // part of the reason when not written
  };
  const Case cases[] = {
      {"new.png", true, ""},
      {"old.png", true, ""},
      {"empty-folder", false, "folder"},
      {"full-folder", false, "folder"},
      {"no-such-folder/shot.png", false, "No such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    std::string error;
    EXPECT_EQ(WriteFileAtomically(dir / c.target, "picture", error), c.written);
    if (c.written) {
      EXPECT_EQ(Read(dir / c.target), "picture");
      // Other users must be able to read the result. A temporary file created for its owner alone
      // would keep that mode after being renamed into place.
      EXPECT_EQ(fs::status(dir / c.target).permissions() & fs::perms::others_read, fs::perms::others_read);
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
  // An empty folder can be removed without an error, so its survival is checked separately.
  EXPECT_TRUE(fs::is_directory(dir / "empty-folder"));
  EXPECT_EQ(Read(dir / "full-folder/keep.txt"), "kept");
  int files = 0;
  // Counts this level only: folders add 0, and keep.txt inside full-folder is not visited.
  for (const auto& entry : fs::directory_iterator(dir.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 2) << "new.png and old.png, no temporary file";
}

}  // namespace
