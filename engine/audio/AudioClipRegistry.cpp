/*
 * Keeps clips, the paths already reported missing and the assets folder in one process-wide store
 * behind a mutex. Each method that touches the store takes the lock itself and the mutex is not
 * recursive, so none may call another while holding it. Find hands out a shared pointer, so a clip
 * already obtained outlives Clear.
 */
#include "engine/audio/AudioClipRegistry.h"

#include <stdlib.h>

#include <map>
#include <mutex>
#include <set>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  std::set<std::string, std::less<>> missing;
  std::filesystem::path directory;
};
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

void AudioClipRegistry::Register(std::string path, std::shared_ptr<AudioClip> clip) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // A path that gains a clip can be reported again if it goes missing later. The erase comes first
  // because path is moved from on the next line.
  r.missing.erase(path);
  r.clips[std::move(path)] = std::move(clip);
}

std::shared_ptr<AudioClip> AudioClipRegistry::Find(std::string_view path) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.clips.find(path);
  return it == r.clips.end() ? nullptr : it->second;
}

bool AudioClipRegistry::Contains(std::string_view path) { return Find(path) != nullptr; }

void AudioClipRegistry::Clear() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.clips.clear();
  r.missing.clear();
}

void AudioClipRegistry::setAssetsDirectory(std::filesystem::path directory) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.directory = std::move(directory);
}

std::filesystem::path AudioClipRegistry::assetsDirectory() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  if (!r.directory.empty()) return r.directory;
  if (const char* env = getenv("REDLINE_ASSETS_DIR"); env && *env) return env;
  return "assets";
}

bool AudioClipRegistry::NoteMissing(std::string_view path) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.missing.emplace(path).second;
}

}  // namespace engine
