/*
 * Keeps each saved game as a metadata file that names a separate file of bytes, so replacing the
 * metadata is what switches a slot from one version to the next. A slot is opened first, which
 * settles competing versions and hands back metadata with isOpen set; reading and committing
 * refuse metadata without that flag. The file work is done within the calling function, and only
 * the answer is posted to the main-thread queue. No slot state is held in memory, so the folder is
 * read afresh on each request.
 */
#include "engine/platform/GamesServiceSavedGames.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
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

// Counts characters, before any suffix is added. IsPlainName accepts a name of exactly this length
// and Printable shortens longer ones.
constexpr size_t kMaxNameLength = 100;

// The name as it may appear in a log line: printable ASCII only, cut short.
std::string Printable(std::string_view name) {
  // Reading the characters as unsigned char makes bytes of 0x80 and above fail the upper bound and
  // become '?'. A line break in a rejected name likewise becomes '?', so the name cannot split the
  // log line.
  std::string out;
  for (unsigned char c : name.substr(0, kMaxNameLength)) out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
  if (name.size() > kMaxNameLength) out += "...";
  return out;
}

// Returns true when the caller must stop, having logged the reason already. Callers that take a
// callback still owe it a BadInputError.
bool Refuse(std::string_view name) {
  if (GamesServiceSavedGames::IsPlainName(name)) return false;
  Debug::LogError("GamesService: refused saved-game name \"" + Printable(name) +
                  "\": only letters, digits, '-', '_' and '.' (no \"..\") may name a slot");
  return true;
}

void Answer(std::function<void()> fn) { MainThreadQueue::Instance().Post(std::move(fn)); }

// Creates the folder on demand, so callers may run before anything was saved. An error here is not
// reported; it surfaces as the read or write that follows.
fs::path Folder() {
  fs::path folder = DataDir::Get() / GamesServiceSavedGames::kFolder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder;
}

// A candidate for the slot while it is being opened: where its bytes and metadata lie, and the
// metadata as read.
struct Version {
  fs::path data;
  fs::path meta;
  SavedGameMetadata md;
};

// The suffix is appended rather than set as an extension because a stem may hold dots. "level.1"
// becomes "level.1.meta", and path.stem() gives back "level.1".
fs::path MetaPath(const fs::path& folder, const std::string& stem) { return folder / (stem + ".meta"); }

// Each write of a version puts its bytes in a file of their own,
// "<stem>#<n>.sav", and then its metadata, which names that file. The
// metadata's rename is the one step that changes the version, so a crash
// between the two writes leaves the older pair whole (the new bytes are
// an unnamed leftover, removed by the next write). '#' never appears in a
// plain name. Versions written before the metadata named its bytes keep
// them in "<stem>.sav".
bool IsDataFileOf(const std::string& file, const std::string& stem) {
  if (file == stem + ".sav") return true;
  const std::string prefix = stem + "#";
  // The length check demands at least one character between the prefix and ".sav", since all_of
  // would accept an empty token. For stem "slot1", "slot1#17-42-0.sav" passes with token
  // "17-42-0", while "slot1#.sav" and "slot1~1#17-42-0.sav" do not.
  if (file.size() <= prefix.size() + 4 || file.compare(0, prefix.size(), prefix) != 0) return false;
  if (file.compare(file.size() - 4, 4, ".sav") != 0) return false;
  const std::string token = file.substr(prefix.size(), file.size() - prefix.size() - 4);
  return std::all_of(token.begin(), token.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

struct StoredMeta {
  SavedGameMetadata md;
  fs::path data;  // the file of its bytes
};

// Gives nullopt for a file that cannot be read, is not a JSON object or names bytes that are not
// its own. Whether the bytes exist is not checked here; that shows when they are read.
std::optional<StoredMeta> ReadMeta(const fs::path& path, const std::string& name) {
  auto text = platform_files::ReadAll(path);
  if (!text) return std::nullopt;
  // With exceptions turned off, a syntax error comes back as a discarded value, which is tested
  // next.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Debug::LogError("GamesService: damaged saved-game metadata " + path.filename().string());
    return std::nullopt;
  }
  StoredMeta stored;
  SavedGameMetadata& md = stored.md;
  // The slot's name is passed in because the stem may differ: "slot1~2.meta" is a version of
  // "slot1" and must report that name.
  md.filename = name;
  md.description = json.value("description", std::string());
  md.totalTimePlayed = TimeSpan(json.value("playedTicks", std::int64_t{0}));
  md.lastModifiedMs = json.value("modifiedMs", std::int64_t{0});
  const std::string stem = path.stem().string();
  const nlohmann::json* data = json.contains("data") ? &json["data"] : nullptr;
  const std::string file = data && data->is_string() ? data->get<std::string>() : stem + ".sav";
  // The token allows digits and '-' alone, so the name cannot hold a path separator or point at
  // another slot's bytes. Without this check, edited metadata could lead the path below out of the
  // folder.
  if (!IsDataFileOf(file, stem)) {
    Debug::LogError("GamesService: saved-game metadata " + path.filename().string() + " names no data file of its own");
    return std::nullopt;
  }
  stored.data = path.parent_path() / file;
  return stored;
}

// The data files of `stem` in `folder` other than `keep`.
std::vector<fs::path> OtherDataFiles(const fs::path& folder, const std::string& stem, const fs::path& keep) {
  // The list is complete before callers remove anything, so the directory does not change under
  // the iterator. `keep` must be built from the same `folder`, because whole paths are compared;
  // an empty `keep` spares no file.
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path() != keep && IsDataFileOf(entry.path().filename().string(), stem)) files.push_back(entry.path());
  return files;
}

// Writes one version: its bytes, then the metadata naming them; then the
// bytes of the version it replaced go.
bool WriteVersion(const fs::path& folder, const std::string& stem, const SavedGameMetadata& md,
                  std::string_view bytes) {
  // Time, process id and counter together keep a new file from reusing the name of the bytes still
  // in use. Two writes in the same millisecond differ in the counter, as in
  // "slot1#1700000000000-42-0.sav" and "slot1#1700000000000-42-1.sav". The parts must stay digits
  // and '-', or IsDataFileOf would reject the file on reading.
  static std::atomic<unsigned> counter{0};
  const std::string file = stem + "#" + std::to_string(Clock::NowUtcMs()) + "-" + std::to_string(getpid()) + "-" +
                           std::to_string(counter++) + ".sav";
  if (!platform_files::WriteAtomically(folder / file, bytes)) return false;
  // The slot's name and isOpen are not stored: the name follows from the file name, and being open
  // is a property of the caller's copy.
  nlohmann::ordered_json json;
  json["description"] = md.description;
  json["playedTicks"] = md.totalTimePlayed.Ticks();
  json["modifiedMs"] = md.lastModifiedMs;
  json["data"] = file;
  std::error_code ec;
  if (!platform_files::WriteAtomically(MetaPath(folder, stem), platform_files::JsonText(json))) {
    // The previous metadata still names the previous bytes, so dropping the new file leaves the
    // slot as it was.
    fs::remove(folder / file, ec);
    return false;
  }
  // Runs only once the new metadata is in place; earlier, it would delete bytes that the stored
  // metadata still names. A file that cannot be removed is tried again by the next write.
  for (const fs::path& old : OtherDataFiles(folder, stem, folder / file)) fs::remove(old, ec);
  return true;
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& path) {
  auto text = platform_files::ReadAll(path);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

// A view without a copy, so the vector must outlive its use.
std::string_view AsText(const std::vector<std::uint8_t>& data) {
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

// Versions written elsewhere are kept as "<name>~<n>"; '~' never appears in a
// plain name, so they cannot clash with a slot.
std::vector<std::string> ConflictStems(const fs::path& folder, const std::string& name) {
  std::vector<std::string> stems;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const fs::path& p = entry.path();
    if (p.extension() != ".meta") continue;
    std::string stem = p.stem().string();
    // Including the '~' in the comparison keeps "slot10~1" from matching "slot1", and the length
    // check asks for something after it.
    if (stem.size() > name.size() + 1 && stem.compare(0, name.size() + 1, name + "~") == 0) stems.push_back(stem);
  }
  // Directory order is unspecified, so sorting makes ties between versions come out the same way
  // each time. The order is that of text: "slot1~10" comes before "slot1~2".
  std::sort(stems.begin(), stems.end());
  return stems;
}

// The metadata goes first, so a version is never named with its bytes gone.
void RemoveVersion(const fs::path& folder, const std::string& stem) {
  std::error_code ec;
  fs::remove(MetaPath(folder, stem), ec);
  for (const fs::path& data : OtherDataFiles(folder, stem, {})) fs::remove(data, ec);
}

}  // namespace

// Bars '#' and '~', which mark data files and competing versions, and so keeps those names apart
// from slots. Single dots pass, as in "level.1", while "a..b" is refused. The explicit ranges do
// not depend on the locale.
bool GamesServiceSavedGames::IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  if (name.find("..") != std::string_view::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
  });
}

// Gathers the slot's own version and the competing ones, picks one, makes it the slot's content
// and then removes the rest. Success is answered only after any needed write has worked.
void GamesServiceSavedGames::OpenWithAutomaticConflictResolution(std::string_view nameView, OpenCallback done) {
  if (Refuse(nameView)) {
    Answer([done] { if (done) done(SavedGameRequestStatus::BadInputError, std::nullopt); });
    return;
  }
  const std::string name(nameView);
  const fs::path folder = Folder();

  std::vector<Version> versions;
  bool slotHasOwnVersion = false;
  // The slot's own version must go in first: the tie rule and the test for copying both take
  // versions.begin() to be it when slotHasOwnVersion is set.
  if (auto stored = ReadMeta(MetaPath(folder, name), name)) {
    versions.push_back({stored->data, MetaPath(folder, name), stored->md});
    slotHasOwnVersion = true;
  }
  for (const auto& stem : ConflictStems(folder, name))
    if (auto stored = ReadMeta(MetaPath(folder, stem), name))
      versions.push_back({stored->data, MetaPath(folder, stem), stored->md});

  SavedGameMetadata opened;
  opened.filename = name;
  bool ok = true;
  if (versions.empty()) {
    opened.lastModifiedMs = Clock::NowUtcMs();
    // A new slot gets a real version with zero bytes, so a read straight after opening finds a
    // file and answers with empty data.
    ok = WriteVersion(folder, name, opened, "");
  } else {
    // The longest played time wins; on a tie the slot's own version stays.
    auto best = versions.begin();
    // The strict comparison keeps the earlier entry on a tie. With 300 ticks in the slot, 500 in
    // "~1" and 500 in "~2", "~1" wins.
    for (auto it = versions.begin() + 1; it != versions.end(); ++it)
      if (it->md.totalTimePlayed > best->md.totalTimePlayed) best = it;
    opened = best->md;
    // A winner that is not the slot's own version is copied into the slot
    // before the other versions go (also when the slot had none of its own).
    if (!slotHasOwnVersion || best != versions.begin()) {
      auto bytes = platform_files::ReadAll(best->data);
      // If the winner's bytes cannot be read, nothing is written and `ok` turns false. The
      // competing versions then stay on disk for a later open.
      ok = bytes && WriteVersion(folder, name, opened, *bytes);
    }
    if (ok)
      for (const auto& stem : ConflictStems(folder, name)) RemoveVersion(folder, stem);
  }
  if (!ok) {
    Debug::LogError("GamesService: cannot open saved game \"" + name + "\" in " + folder.string());
    Answer([done] { if (done) done(SavedGameRequestStatus::InternalError, std::nullopt); });
    return;
  }
  // Set on the answered copy alone, after the write; this is the flag that ReadBinaryData and
  // CommitUpdate check.
  opened.isOpen = true;
  Answer([done, opened] { if (done) done(SavedGameRequestStatus::Success, opened); });
}

void GamesServiceSavedGames::ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) {
  // Refuse logs a bad name itself, so the inner test logs just the other case, a plain name that
  // was not opened. Either way there is one error line.
  if (Refuse(game.filename) || !game.isOpen) {
    if (!game.isOpen && IsPlainName(game.filename))
      Debug::LogError("GamesService: saved game \"" + game.filename + "\" was not opened before reading");
    Answer([done] { if (done) done(SavedGameRequestStatus::BadInputError, {}); });
    return;
  }
  const fs::path folder = Folder();
  // The handle does not carry the path of the bytes, so the metadata is read again. The answer is
  // therefore the slot's latest committed content, even if it was committed after this handle was
  // opened.
  const std::optional<StoredMeta> stored = ReadMeta(MetaPath(folder, game.filename), game.filename);
  auto bytes = stored ? ReadBytes(stored->data) : std::nullopt;
  if (!bytes) {
    Debug::LogError("GamesService: cannot read saved game \"" + game.filename + "\"");
    Answer([done] { if (done) done(SavedGameRequestStatus::InternalError, {}); });
    return;
  }
  // `mutable` lets the callback receive the bytes by move instead of a copy.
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
  // Starts from the caller's metadata, not from the stored one, so a field missing in `update`
  // keeps the value the handle carries.
  SavedGameMetadata md = game;
  if (update.description) md.description = *update.description;
  if (update.playedTime) md.totalTimePlayed = *update.playedTime;
  md.lastModifiedMs = Clock::NowUtcMs();
  // The answered metadata is closed, so using it for another read or commit needs a new open
  // first.
  md.isOpen = false;
  bool ok = WriteVersion(folder, md.filename, md, AsText(data));
  if (!ok) {
    Debug::LogError("GamesService: cannot write saved game \"" + md.filename + "\" in " + folder.string());
    Answer([done] { if (done) done(SavedGameRequestStatus::InternalError, std::nullopt); });
    return;
  }
  Answer([done, md] { if (done) done(SavedGameRequestStatus::Success, md); });
}

// Lists stored metadata without opening or reconciling anything, so isOpen is false in the entries
// and a competing version does not show. Entries whose metadata cannot be read are left out.
void GamesServiceSavedGames::FetchAllSavedGames(ListCallback done) {
  const fs::path folder = Folder();
  std::vector<SavedGameMetadata> list;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const fs::path& p = entry.path();
    if (p.extension() != ".meta") continue;
    std::string name = p.stem().string();
    if (!IsPlainName(name)) continue;  // versions from elsewhere, leftovers
    if (auto stored = ReadMeta(p, name)) list.push_back(stored->md);
  }
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.filename < b.filename; });
  Answer([done, list = std::move(list)]() mutable { if (done) done(SavedGameRequestStatus::Success, std::move(list)); });
}

// Needs no opened slot and sends no answer.
void GamesServiceSavedGames::Delete(const SavedGameMetadata& game) {
  if (Refuse(game.filename)) return;
  const fs::path folder = Folder();
  // Competing versions go before the slot's own. In the other order, a stop halfway could leave
  // one behind, and the next open would bring the deleted save back from it.
  for (const auto& stem : ConflictStems(folder, game.filename)) RemoveVersion(folder, stem);
  RemoveVersion(folder, game.filename);
}

// The arguments affect the log line alone.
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
  // Numbers follow the count of versions present: the first for "slot1" is "slot1~1", the next
  // "slot1~2".
  std::string stem = base + "~" + std::to_string(ConflictStems(folder, base).size() + 1);
  SavedGameMetadata md;
  md.filename = base;
  md.description = std::move(description);
  md.totalTimePlayed = playedTime;
  md.lastModifiedMs = Clock::NowUtcMs();
  WriteVersion(folder, stem, md, AsText(data));
}

}  // namespace engine
