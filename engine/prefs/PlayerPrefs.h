#pragma once
// The game's preferences: one PrefsStore shared by the whole game, used from
// the main thread. Open(dir) picks the directory; first use without it opens
// the data directory. The frame loop calls SaveIfDirty() at the end of every
// frame that changed something, on application pause and on exit.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace engine {

class PlayerPrefs {
 public:
  // Opens `<dir>/prefs.db`; see PrefsStore::Open.
  static bool Open(const std::filesystem::path& dir);
  static void Close();

  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static bool HasKey(std::string_view key);
  static PrefType TypeOf(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool Save();
  static bool SaveIfDirty();
  static bool IsDirty();
  // See PrefsStore::SavesRefused.
  static bool SavesRefused();

 private:
  static PrefsStore& Store();
};

}  // namespace engine
