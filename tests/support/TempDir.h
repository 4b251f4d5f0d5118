#pragma once
// A fresh directory under /tmp for one test, removed with everything in it
// when the helper goes out of scope.
#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

class TempDir {
 public:
  // `prefix` names the directory so a leftover one shows whose it was.
  explicit TempDir(std::string_view prefix = "redline-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // path() / relative.
  std::filesystem::path operator/(std::string_view relative) const { return path_ / relative; }
  // Writes `contents` to path() / relative, creating parent folders; answers
  // the full path.
  std::filesystem::path WriteFile(std::string_view relative, std::string_view contents) const;

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
