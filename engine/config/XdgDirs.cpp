/*
 * Picks a base directory from an environment variable or, failing that, from a path below the
 * user's home.
 */
#include "engine/config/XdgDirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine {
namespace {

std::filesystem::path HomeDir() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
  // Services and some CI runners start without HOME.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf answers -1 when the system names no limit; 16384 bytes are used then.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r returns 0 with a null result when the user id has no entry, so both are checked.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr) {
    return found->pw_dir;
  }
  return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path XdgBaseDir(const char* envVar, const char* homeRelative) {
  if (const char* value = std::getenv(envVar); value != nullptr && value[0] != '\0') {
    std::filesystem::path p(value);
    if (p.is_absolute()) return p;
  }
  return HomeDir() / homeRelative;
}

}  // namespace engine
