#include "engine/config/DataDir.h"

#include <mutex>
#include <optional>
#include <system_error>

#include "engine/config/XdgDirs.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct DataDirState {
  std::mutex mutex;
  std::optional<std::filesystem::path> overridden;
  // The directory last created, so Get() touches the file system once per Set.
  std::optional<std::filesystem::path> created;
};

DataDirState& state() {
  static DataDirState s;
  return s;
}

}  // namespace

void DataDir::Set(const std::filesystem::path& path) {
  DataDirState& s = state();
  std::lock_guard lock(s.mutex);
  s.overridden = path;
  s.created.reset();
}

std::filesystem::path DataDir::Get() {
  DataDirState& s = state();
  std::filesystem::path dir;
  std::error_code ec;
  {
    std::lock_guard lock(s.mutex);
    dir = s.overridden ? *s.overridden : XdgBaseDir("XDG_DATA_HOME", ".local/share") / "redline";
    if (s.created == dir) return dir;
    std::filesystem::create_directories(dir, ec);
    if (!ec) {
      s.created = dir;
      return dir;
    }
    // Logged outside the lock below; a log sink may itself ask for the directory.
  }
  Debug::LogError("DataDir: cannot create " + dir.string() + ": " + ec.message());
  return dir;
}

std::filesystem::path DataDir::PathFor(std::string_view fileName) { return Get() / fileName; }

void DataDir::ResetForTests() {
  DataDirState& s = state();
  std::lock_guard lock(s.mutex);
  s.overridden.reset();
  s.created.reset();
}

}  // namespace engine
