/*
 * Does the disk work inside the call and delays the answer alone. Each request stores its
 * callback, reads or writes its files, raises the counter of its kind and starts a coroutine
 * holding the result and the request's number. When the coroutine wakes, it answers only if that
 * number is still the latest. The result is therefore the state of the files at the time of the
 * call, not of the answer.
 */
#include "game/race/SavedGamesFiles.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformFiles.h"
#include "game/core/Common.h"
#include "game/core/TimeConfiguration.h"

using namespace engine;

namespace {

std::filesystem::path PathOf(const char* relative) {
  return std::filesystem::path(Application::persistentDataPath() + relative);
}

// Replaces the whole file. A failure to create the folder is not checked by itself, since opening
// the file then fails and is reported below.
bool WriteFile(const std::filesystem::path& path, const char* data, size_t size) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(data, static_cast<std::streamsize>(size));
  // Closed before the test, because buffered bytes may reach the disk only now and a failure then
  // shows in the stream's state.
  file.close();
  if (file) return true;
  Debug::LogError("SavedGamesFiles: could not write " + path.string());
  return false;
}

}  // namespace

engine::Routine SavedGamesFiles::iAnswerLater(std::function<void()> answer) {
  co_await engine::WaitForSecondsRealtime(static_cast<float>(_time));
  answer();
}

void SavedGamesFiles::OpenGameData(OpenDelegate callback) {
  _openSavedGameDelegate = std::move(callback);
  std::optional<std::string> text = platform_files::ReadAll(PathOf(Common::cEncSaveFile));
  bool found = text.has_value();
  TimeSpan played = TimeSpan::Zero();
  std::string description = TimeConfiguration::Now().ToString();
  if (found) {
    Debug::Log("Data file loaded");
    size_t hash = text->find('#');
    // In "01:30:00#text" the '#' is at 8, so the time is the first 8 characters and the
    // description starts at 9. Without a '#' the whole text is read as the time. A time that does
    // not parse counts as zero, and the save is still found.
    std::optional<TimeSpan> span = TimeSpan::Parse(text->substr(0, hash));
    played = span.value_or(TimeSpan::Zero());
    description = hash == std::string::npos ? "" : text->substr(hash + 1);
  } else {
    Debug::Log("No data file");
  }
  std::uint64_t request = ++_openRequest;
  StartCoroutine(iAnswerLater([this, request, found, played, description] {
    if (request != _openRequest) return;
    // The callback is taken out of the member before it runs, so it can start a new request of the
    // same kind without its new callback being cleared.
    if (auto answer = std::exchange(_openSavedGameDelegate, nullptr)) answer(found, played, description);
  }));
}

void SavedGamesFiles::LoadGameData(LoadDelegate callback) {
  _LoadCallback = std::move(callback);
  std::optional<std::string> bytes = platform_files::ReadAll(PathOf(Common::cSaveFile));
  std::vector<std::uint8_t> data;
  if (bytes) data.assign(bytes->begin(), bytes->end());
  std::uint64_t request = ++_loadRequest;
  StartCoroutine(iAnswerLater([this, request, data = std::move(data)]() mutable {
    if (request != _loadRequest) return;
    if (auto answer = std::exchange(_LoadCallback, nullptr)) answer(std::move(data));
  }));
}

void SavedGamesFiles::SaveGame(const std::vector<std::uint8_t>& data, TimeSpan playedTime,
                               const std::string& description, SaveDelegate callback) {
  _SaveGameDelegate = std::move(callback);
  std::string text = playedTime.ToString() + "#" + description;
  // The blob is written only once the text file was, and `written` needs both.
  bool written = WriteFile(PathOf(Common::cEncSaveFile), text.data(), text.size()) &&
                 WriteFile(PathOf(Common::cSaveFile), reinterpret_cast<const char*>(data.data()), data.size());
  std::uint64_t request = ++_saveRequest;
  StartCoroutine(iAnswerLater([this, request, written] {
    if (request != _saveRequest) return;
    if (auto answer = std::exchange(_SaveGameDelegate, nullptr)) answer(written);
  }));
}
