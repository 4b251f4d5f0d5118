/*
 * Creates a uniquely named directory, writes test files into it and deletes the whole tree on
 * destruction.
 */
#include "tests/support/TempDir.h"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace testsupport {

TempDir::TempDir(std::string_view prefix) {
  // mkdtemp replaces the six X's in place, so `pattern` holds the real name afterwards.
  std::string pattern = "/tmp/" + std::string(prefix) + "-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("TempDir: mkdtemp failed for " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error code remove_all reports failure without throwing, which in a destructor would
  // end the process.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::WriteFile(std::string_view relative, std::string_view contents) const {
  std::filesystem::path full = path_ / relative;
  std::filesystem::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  if (!out) throw std::runtime_error("TempDir: cannot write " + full.string());
  return full;
}

}  // namespace testsupport
