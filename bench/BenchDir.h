#pragma once
// A fresh folder under /tmp for one benchmark's files, removed with
// everything in it when the helper goes.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class BenchDir {
 public:
  // `name` goes into the folder's name ("/tmp/redline-<name>-XXXXXX").
  explicit BenchDir(const std::string& name) {
    std::string pattern = "/tmp/redline-" + name + "-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
