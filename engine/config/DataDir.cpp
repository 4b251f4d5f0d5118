#include "engine/config/DataDir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

namespace {

// The directory, created once per Set; `ec` says why it could not be.
std::filesystem::path Create(std::error_code& ec) {
  DataDirState& s = state();
  std::lock_guard lock(s.mutex);
  std::filesystem::path dir = s.overridden ? *s.overridden : XdgBaseDir("XDG_DATA_HOME", ".local/share") / "redline";
  if (s.created == dir) return dir;
  std::filesystem::create_directories(dir, ec);
  if (!ec) s.created = dir;
  return dir;
}

}  // namespace

std::filesystem::path DataDir::Get() {
  std::error_code ec;
  std::filesystem::path dir = Create(ec);
  // Logged outside the state's lock; a log sink may itself ask for the directory.
  if (ec) Debug::LogError("DataDir: cannot create " + dir.string() + ": " + ec.message());
  return dir;
}

std::filesystem::path DataDir::PathFor(std::string_view fileName) { return Get() / fileName; }

bool DataDir::Claim(std::string& error) {
  std::error_code created;
  const std::filesystem::path dir = Create(created);
  const std::string named = "the data folder " + dir.string();
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    error = std::filesystem::exists(dir, ec) ? named + " is not a folder"
                                             : "cannot create " + named + ": " + created.message();
    return false;
  }
  auto cannotWrite = [&](int code) {
    error = "cannot write to " + named + ": " + std::strerror(code);
    return false;
  };

  // Kept open for the whole run: the lock goes with the process, however it
  // ends. A lock file left by a run as another user is read-only here, and
  // a read-only descriptor locks as well; the write check below still tells.
  const std::filesystem::path lockPath = dir / kLockFile;
  int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int code = errno;
    if (code == EACCES || code == EROFS || code == EPERM) fd = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return cannotWrite(code);
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int code = errno;
    close(fd);
    if (code == EWOULDBLOCK) {
      error = "the game is already running with " + named;
      return false;
    }
    // A file system without locks must not keep the player from playing.
    Debug::LogWarning("DataDir: cannot lock " + lockPath.string() + ": " + std::strerror(code) +
                      "; a second run on this folder would not be stopped");
  }

  std::string probe = (dir / ".write-check-XXXXXX").string();
  const int probeFd = mkstemp(probe.data());
  if (probeFd < 0) {
    const int code = errno;
    close(fd);
    return cannotWrite(code);
  }
  // fd stays open: closing it would give up the lock.
  close(probeFd);
  unlink(probe.c_str());
  return true;
}

void DataDir::ResetForTests() {
  DataDirState& s = state();
  std::lock_guard lock(s.mutex);
  s.overridden.reset();
  s.created.reset();
}

}  // namespace engine
