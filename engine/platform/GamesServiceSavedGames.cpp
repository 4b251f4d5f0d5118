#include "engine/platform/GamesServiceSavedGames.h"

#include <algorithm>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/config/Clock.h"
#include "engine/config/DataDir.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/PlatformFiles.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxNameLength = 100;

// The name as it may appear in a log line: printable ASCII only, cut short.
std::string Printable(std::string_view name) {
  std::string out;
  for (unsigned char c : name.substr(0, kMaxNameLength)) out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
  if (name.size() > kMaxNameLength) out += "...";
  return out;
}

bool Refuse(std::string_view name) {
  if (GamesServiceSavedGames::IsPlainName(name)) return false;
  Debug::LogError("GamesService: refused saved-game name \"" + Printable(name) +
                  "\": only letters, digits, '-', '_' and '.' (no \"..\") may name a slot");
  return true;
}

void Answer(std::function<void()> fn) { MainThreadQueue::Instance().Post(std::move(fn)); }

fs::path Folder() {
  fs::path folder = DataDir::Get() / GamesServiceSavedGames::kFolder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder;
}

struct Version {
  fs::path data;
  fs::path meta;
  SavedGameMetadata md;
};

std::optional<SavedGameMetadata> ReadMeta(const fs::path& path, const std::string& name) {
  auto text = platform_files::ReadAll(path);
  if (!text) return std::nullopt;
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Debug::LogError("GamesService: damaged saved-game metadata " + path.filename().string());
    return std::nullopt;
  }
  SavedGameMetadata md;
  md.filename = name;
  md.description = json.value("description", std::string());
  md.totalTimePlayed = TimeSpan(json.value("playedTicks", std::int64_t{0}));
  md.lastModifiedMs = json.value("modifiedMs", std::int64_t{0});
  return md;
}

bool WriteMeta(const fs::path& path, const SavedGameMetadata& md) {
  nlohmann::ordered_json json;
  json["description"] = md.description;
  json["playedTicks"] = md.totalTimePlayed.Ticks();
  json["modifiedMs"] = md.lastModifiedMs;
  return platform_files::WriteAtomically(path, platform_files::JsonText(json));
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& path) {
  auto text = platform_files::ReadAll(path);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::string_view AsText(const std::vector<std::uint8_t>& data) {
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

fs::path DataPath(const fs::path& folder, const std::string& stem) { return folder / (stem + ".sav"); }
fs::path MetaPath(const fs::path& folder, const std::string& stem) { return folder / (stem + ".meta"); }

// Versions written elsewhere are kept as "<name>~<n>"; '~' never appears in a
// plain name, so they cannot clash with a slot.
std::vector<std::string> ConflictStems(const fs::path& folder, const std::string& name) {
  std::vector<std::string> stems;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const fs::path& p = entry.path();
    if (p.extension() != ".meta") continue;
    std::string stem = p.stem().string();
    if (stem.size() > name.size() + 1 && stem.compare(0, name.size() + 1, name + "~") == 0) stems.push_back(stem);
  }
  std::sort(stems.begin(), stems.end());
  return stems;
}

void RemoveVersion(const fs::path& folder, const std::string& stem) {
  std::error_code ec;
  fs::remove(DataPath(folder, stem), ec);
  fs::remove(MetaPath(folder, stem), ec);
}

}  // namespace

bool GamesServiceSavedGames::IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  if (name.find("..") != std::string_view::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
  });
}

void GamesServiceSavedGames::OpenWithAutomaticConflictResolution(std::string_view nameView, OpenCallback done) {
  if (Refuse(nameView)) {
    Answer([done] { if (done) done(SavedGameRequestStatus::BadInputError, std::nullopt); });
    return;
  }
  const std::string name(nameView);
  const fs::path folder = Folder();

  std::vector<Version> versions;
  bool slotHasOwnVersion = false;
  if (auto md = ReadMeta(MetaPath(folder, name), name)) {
    versions.push_back({DataPath(folder, name), MetaPath(folder, name), *md});
    slotHasOwnVersion = true;
  }
  for (const auto& stem : ConflictStems(folder, name))
    if (auto md = ReadMeta(MetaPath(folder, stem), name))
      versions.push_back({DataPath(folder, stem), MetaPath(folder, stem), *md});

  SavedGameMetadata opened;
  opened.filename = name;
  bool ok = true;
  if (versions.empty()) {
    opened.lastModifiedMs = Clock::NowUtcMs();
    ok = platform_files::WriteAtomically(DataPath(folder, name), "") && WriteMeta(MetaPath(folder, name), opened);
  } else {
    // The longest played time wins; on a tie the slot's own version stays.
    auto best = versions.begin();
    for (auto it = versions.begin() + 1; it != versions.end(); ++it)
      if (it->md.totalTimePlayed > best->md.totalTimePlayed) best = it;
    opened = best->md;
    // A winner that is not the slot's own version is copied into the slot
    // before the other versions go (also when the slot had none of its own).
    if (!slotHasOwnVersion || best != versions.begin()) {
      auto bytes = platform_files::ReadAll(best->data);
      ok = bytes && platform_files::WriteAtomically(DataPath(folder, name), *bytes) &&
           WriteMeta(MetaPath(folder, name), opened);
    }
    if (ok)
      for (const auto& stem : ConflictStems(folder, name)) RemoveVersion(folder, stem);
  }
  if (!ok) {
    Debug::LogError("GamesService: cannot open saved game \"" + name + "\" in " + folder.string());
    Answer([done] { if (done) done(SavedGameRequestStatus::InternalError, std::nullopt); });
    return;
  }
  opened.isOpen = true;
  Answer([done, opened] { if (done) done(SavedGameRequestStatus::Success, opened); });
}

void GamesServiceSavedGames::ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) {
  if (Refuse(game.filename) || !game.isOpen) {
    if (!game.isOpen && IsPlainName(game.filename))
      Debug::LogError("GamesService: saved game \"" + game.filename + "\" was not opened before reading");
    Answer([done] { if (done) done(SavedGameRequestStatus::BadInputError, {}); });
    return;
  }
  auto bytes = ReadBytes(DataPath(Folder(), game.filename));
  if (!bytes) {
    Debug::LogError("GamesService: cannot read saved game \"" + game.filename + "\"");
    Answer([done] { if (done) done(SavedGameRequestStatus::InternalError, {}); });
    return;
  }
  Answer([done, data = std::move(*bytes)]() mutable { if (done) done(SavedGameRequestStatus::Success, std::move(data)); });
}

void GamesServiceSavedGames::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                          std::vector<std::uint8_t> data, OpenCallback done) {
  if (Refuse(game.filename) || !game.isOpen) {
    if (!game.isOpen && IsPlainName(game.filename))
      Debug::LogError("GamesService: saved game \"" + game.filename + "\" was not opened before writing");
    Answer([done] { if (done) done(SavedGameRequestStatus::BadInputError, std::nullopt); });
    return;
  }
  const fs::path folder = Folder();
  SavedGameMetadata md = game;
  if (update.description) md.description = *update.description;
  if (update.playedTime) md.totalTimePlayed = *update.playedTime;
  md.lastModifiedMs = Clock::NowUtcMs();
  md.isOpen = false;
  bool ok = platform_files::WriteAtomically(DataPath(folder, md.filename), AsText(data)) &&
            WriteMeta(MetaPath(folder, md.filename), md);
  if (!ok) {
    Debug::LogError("GamesService: cannot write saved game \"" + md.filename + "\" in " + folder.string());
    Answer([done] { if (done) done(SavedGameRequestStatus::InternalError, std::nullopt); });
    return;
  }
  Answer([done, md] { if (done) done(SavedGameRequestStatus::Success, md); });
}

void GamesServiceSavedGames::FetchAllSavedGames(ListCallback done) {
  const fs::path folder = Folder();
  std::vector<SavedGameMetadata> list;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const fs::path& p = entry.path();
    if (p.extension() != ".meta") continue;
    std::string name = p.stem().string();
    if (!IsPlainName(name)) continue;  // versions from elsewhere, leftovers
    if (auto md = ReadMeta(p, name)) list.push_back(*md);
  }
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.filename < b.filename; });
  Answer([done, list = std::move(list)]() mutable { if (done) done(SavedGameRequestStatus::Success, std::move(list)); });
}

void GamesServiceSavedGames::Delete(const SavedGameMetadata& game) {
  if (Refuse(game.filename)) return;
  const fs::path folder = Folder();
  for (const auto& stem : ConflictStems(folder, game.filename)) RemoveVersion(folder, stem);
  RemoveVersion(folder, game.filename);
}

void GamesServiceSavedGames::ShowSelectSavedGameUI(std::string_view title, int maxDisplayedSaves, bool showCreateSave,
                                                   bool showDeleteSave, SelectCallback done) {
  Debug::Log("GamesService: saved-game picker \"" + std::string(title) + "\" shown (at most " +
             std::to_string(maxDisplayedSaves) + " saves, create " + (showCreateSave ? "on" : "off") + ", delete " +
             (showDeleteSave ? "on" : "off") + ")");
  Answer([done] { if (done) done(SelectUIStatus::UserClosedUI, std::nullopt); });
}

void GamesServiceSavedGames::AddConflictingVersionForTests(std::string_view name, std::vector<std::uint8_t> data,
                                                           TimeSpan playedTime, std::string description) {
  if (Refuse(name)) return;
  const fs::path folder = Folder();
  const std::string base(name);
  std::string stem = base + "~" + std::to_string(ConflictStems(folder, base).size() + 1);
  SavedGameMetadata md;
  md.filename = base;
  md.description = std::move(description);
  md.totalTimePlayed = playedTime;
  md.lastModifiedMs = Clock::NowUtcMs();
  platform_files::WriteAtomically(DataPath(folder, stem), AsText(data));
  WriteMeta(MetaPath(folder, stem), md);
}

}  // namespace engine
