/*
 * Resolves the assets folder afresh on each call and looks files up below it. Search builds the
 * list of places from the state set by the app, the settings and the executable's location; Get
 * picks one, and Find and List start from Get. The state sits behind one mutex, held only while
 * the stored folders are read or written.
 */
#include "engine/resources/AssetsFolder.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <system_error>

#include "engine/config/Settings.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct FolderState {
  std::mutex mutex;
  std::optional<std::filesystem::path> explicitFolder;
  std::optional<std::filesystem::path> sourceFallback;
  std::atomic<bool> reportedMissing{false};
};

// Built on first use, so the setters also work during static initialisation.
FolderState& state() {
  static FolderState s;
  return s;
}

bool IsDirectory(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_directory(p, ec);
}

// /proc/self/exe is the Linux link to the running program. When it cannot be read the result is
// empty, and Search leaves out both places next to the executable.
std::filesystem::path ExecutableDir() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

// Where to look, in order. A folder given or configured is the only place
// and is taken at its word.
struct Places {
  std::vector<std::filesystem::path> paths;
  bool given = false;
};

Places Search() {
  FolderState& s = state();
  std::optional<std::filesystem::path> fallback;
  {
    // The fallback is copied out so that the lock ends before Settings and the file system are
    // used.
    std::lock_guard lock(s.mutex);
    if (s.explicitFolder) return {{*s.explicitFolder}, true};
    fallback = s.sourceFallback;
  }
  std::string configured = Settings::Instance().GetString("assets_dir", "");
  if (!configured.empty()) return {{configured}, true};
  Places places;
  std::filesystem::path exeDir = ExecutableDir();
  if (!exeDir.empty()) {
    places.paths.push_back(exeDir / "assets");
    // An executable in /opt/game/bin gives /opt/game/share/redline/assets here; the ".." is
    // resolved in the text, without touching the disk.
    places.paths.push_back((exeDir / ".." / "share" / "redline" / "assets").lexically_normal());
  }
  if (fallback) places.paths.push_back(*fallback);
  return places;
}

}  // namespace

void AssetsFolder::Set(const std::filesystem::path& folder) {
  std::lock_guard lock(state().mutex);
  state().explicitFolder = folder;
}

void AssetsFolder::SetSourceFallback(const std::filesystem::path& folder) {
  std::lock_guard lock(state().mutex);
  state().sourceFallback = folder;
}

void AssetsFolder::ResetForTests() {
  std::lock_guard lock(state().mutex);
  state().explicitFolder.reset();
  state().sourceFallback.reset();
  state().reportedMissing = false;
}

std::vector<std::filesystem::path> AssetsFolder::Candidates() { return Search().paths; }

std::filesystem::path AssetsFolder::Get() {
  const Places places = Search();
  // `given` comes with exactly one path, so front() is valid. It is not checked for existence; a
  // wrong folder shows up as files not found.
  if (places.given) return places.paths.front();
  for (const auto& candidate : places.paths)
    if (IsDirectory(candidate)) return candidate;
  // exchange answers the old value, so only one caller logs even when several threads get here
  // together.
  if (!state().reportedMissing.exchange(true))
    Debug::LogError("Resources: no assets folder found (set REDLINE_ASSETS_DIR or the setting assets_dir)");
  return {};
}

bool AssetsFolder::CheckPath(std::string_view path, std::string_view caller, bool allowEmpty) {
  auto refuse = [&](std::string_view why) {
    Debug::LogError(std::string(caller) + ": refused path \"" + std::string(path) + "\" (" + std::string(why) + ")");
    return false;
  };
  if (path.empty()) return allowEmpty ? true : refuse("empty");
  // System calls end a file name at the first NUL, so the file opened would differ from the name
  // checked.
  if (path.find('\0') != std::string_view::npos) return refuse("contains a NUL character");
  if (path.front() == '/') return refuse("absolute paths are not allowed");
  std::string_view rest = path;
  while (true) {
    size_t slash = rest.find('/');
    // Whole parts are compared, so "a..b" passes while "Props/../x" is refused at its second part.
    // The test comes before the break so that a last part, as in "Props/..", is covered too.
    if (rest.substr(0, slash) == "..") return refuse("'..' is not allowed");
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return true;
}

std::optional<std::filesystem::path> AssetsFolder::Find(std::string_view path,
                                                         std::span<const std::string_view> extensions) {
  std::filesystem::path folder = Get();
  if (folder.empty()) return std::nullopt;
  for (std::string_view ext : extensions) {
    // The extension is appended, not replaced: "Icons/v1.2" with ".png" becomes "Icons/v1.2.png".
    std::filesystem::path candidate = folder / (std::string(path) + std::string(ext));
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::vector<std::string> AssetsFolder::List(std::string_view subfolder, std::span<const std::string_view> extensions) {
  std::vector<std::string> names;
  std::filesystem::path folder = Get();
  if (folder.empty()) return names;
  std::filesystem::path root = subfolder.empty() ? folder : folder / std::string(subfolder);
  if (!IsDirectory(root)) return names;
  std::error_code ec;
  // The error_code forms keep the walk from throwing. A failed step ends it, and the names
  // gathered so far are still returned.
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    std::error_code fileError;
    if (!it->is_regular_file(fileError)) continue;
    std::string ext = it->path().extension().string();
    // The extension includes its dot and the comparison is case-sensitive, so ".PNG" does not
    // match ".png".
    if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
    std::filesystem::path relative = it->path().lexically_relative(root);
    relative.replace_extension();
    names.push_back(relative.generic_string());
  }
  // menu.txt and menu.xml both give "menu". Sorting puts equal names side by side, which
  // std::unique needs to remove them.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace engine
