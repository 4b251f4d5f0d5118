/*
 * Forwards each preference call to one process-wide PrefsStore, opened on first use or by an
 * explicit Open. An atomic flag lets later calls skip the mutex, which otherwise puts opening and
 * closing in order.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <atomic>
#include <mutex>

#include "engine/config/DataDir.h"

namespace engine {
namespace {

struct Shared {
  PrefsStore store;
  std::mutex openMutex;
  // Set once the store was opened, so the common path costs one atomic load.
  std::atomic<bool> opened{false};
};

// A function-local static is built on first call, so preferences do not depend on the
// initialization order of other globals.
Shared& shared() {
  static Shared s;
  return s;
}

}  // namespace

PrefsStore& PlayerPrefs::Store() {
  Shared& s = shared();
  // The acquire load pairs with the release stores, so a thread that sees true also sees the
  // finished open.
  if (!s.opened.load(std::memory_order_acquire)) {
    std::lock_guard lock(s.openMutex);
    // Checked again under the lock, since another thread may have opened the store meanwhile.
    // WasOpened() stays true after a failed open too, so a bad file is not retried on every call.
    if (!s.store.WasOpened()) s.store.Open(DataDir::PathFor(PrefsStore::kFileName));
    s.opened.store(true, std::memory_order_release);
  }
  return s.store;
}

bool PlayerPrefs::Open(const std::filesystem::path& dir) {
  Shared& s = shared();
  std::lock_guard lock(s.openMutex);
  bool ok = s.store.Open(dir / PrefsStore::kFileName);
  s.opened.store(true, std::memory_order_release);
  return ok;
}

void PlayerPrefs::Close() {
  Shared& s = shared();
  std::lock_guard lock(s.openMutex);
  s.store.Close();
  // The next access opens the data directory's store, even if Open had picked another directory.
  s.opened.store(false, std::memory_order_release);
}

// These all go through Store(), so even a read or IsDirty() can trigger the first open.
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
PrefType PlayerPrefs::TypeOf(std::string_view key) { return Store().TypeOf(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }
bool PlayerPrefs::SaveIfDirty() { return Store().SaveIfDirty(); }
bool PlayerPrefs::IsDirty() { return Store().IsDirty(); }
bool PlayerPrefs::SavesRefused() { return Store().SavesRefused(); }

}  // namespace engine
