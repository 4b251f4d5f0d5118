/*
 * Holds the whole store as one JSON tree in _root. The setters and getters work on that tree
 * alone, and Read and Save move it from and to the file, so a change lasts only once Save has
 * succeeded. Initialize throws away what the tree holds and therefore has to run before Read.
 * Setters recreate a missing group through Group, while the const getters treat it as nothing
 * stored.
 */
#include "game/store/library/StorageSJSON.h"

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformFiles.h"

using engine::Debug;
using nlohmann::ordered_json;

namespace {
constexpr const char* kCurrencies = "Currencies";
constexpr const char* kProducts = "Products";

// The group's member, made an empty object when it is missing or of
// another kind, so every later set finds an object.
ordered_json& Group(ordered_json& root, const char* name) {
  // The non-const operator[] adds a null member for a missing name, which the test below turns
  // into an object. It throws when root is neither an object nor null, which is why Read refuses
  // other kinds. ordered_json keeps its members in a vector, so adding another member to root can
  // invalidate the returned reference.
  ordered_json& group = root[name];
  if (!group.is_object()) group = ordered_json::object();
  return group;
}
}  // namespace

void StorageSJSON::Initialize() {
  _root = InstanceRoot();
  _root[kCurrencies] = ordered_json::object();
  _root[kProducts] = ordered_json::object();
}

void StorageSJSON::SetValue(const std::string& key, const std::string& text) {
  if (key.empty()) return;
  _root[key] = text;
}

std::string StorageSJSON::GetValue(const std::string& key) const {
  if (key.empty()) return "";
  auto it = _root.find(key);
  // get<std::string>() throws on a member of another kind, such as a group, so the kind is tested
  // first.
  if (it == _root.end() || !it->is_string()) return "";
  return it->get<std::string>();
}

void StorageSJSON::SetEntry(ordered_json& group, const std::string& id, const StoreTextMap& map) {
  // Starting from an empty object drops old sub-keys: {Stock: "5", Equipped: "True"} set again
  // with {Stock: "2"} keeps only Stock.
  ordered_json entry = ordered_json::object();
  for (const auto& [subKey, value] : map) entry[subKey] = value;
  group[id] = std::move(entry);
}

std::optional<StoreTextMap> StorageSJSON::GetEntry(const ordered_json& group, const std::string& id,
                                                   const StoreTextMap& templ) {
  auto it = group.find(id);
  if (it == group.end()) return std::nullopt;
  StoreTextMap found;
  for (const auto& [subKey, fallback] : templ) {
    (void)fallback;
    std::string text;
    // An entry of another kind still counts as stored, with "" for every sub-key. The template's
    // own texts are not used as fallbacks here, unlike in StoragePlayerPrefs.
    if (it->is_object()) {
      auto value = it->find(subKey);
      if (value != it->end() && value->is_string()) text = value->get<std::string>();
    }
    found.Set(subKey, std::move(text));
  }
  return found;
}

void StorageSJSON::SetCurrency(const std::string& id, const StoreTextMap& map) {
  SetEntry(Group(_root, kCurrencies), id, map);
}

std::optional<StoreTextMap> StorageSJSON::GetCurrency(const std::string& id, const StoreTextMap& templ) const {
  auto group = _root.find(kCurrencies);
  if (group == _root.end() || !group->is_object()) return std::nullopt;
  return GetEntry(*group, id, templ);
}

void StorageSJSON::SetProduct(const std::string& id, const StoreTextMap& map) {
  SetEntry(Group(_root, kProducts), id, map);
}

std::optional<StoreTextMap> StorageSJSON::GetProduct(const std::string& id, const StoreTextMap& templ) const {
  auto group = _root.find(kProducts);
  if (group == _root.end() || !group->is_object()) return std::nullopt;
  return GetEntry(*group, id, templ);
}

ordered_json StorageSJSON::InstanceRoot() const { return ordered_json::object(); }

std::optional<ordered_json> StorageSJSON::InstanceRoot(const std::string& text) const {
  // The last argument turns exceptions off, so broken text comes back as a discarded value. Any
  // valid JSON passes, an array too; Read checks for an object.
  ordered_json parsed = ordered_json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    Debug::LogError("StorageSJSON: " + _filePath + " is not JSON");
    return std::nullopt;
  }
  return parsed;
}

std::string StorageSJSON::FullPath() const {
  return (std::filesystem::path(engine::Application::persistentDataPath()) / _filePath).string();
}

bool StorageSJSON::Read() {
  std::optional<std::string> text = engine::platform_files::ReadAll(FullPath());
  if (!text) return false;
  std::optional<ordered_json> parsed = InstanceRoot(*text);
  if (!parsed) return false;
  if (!parsed->is_object()) {
    Debug::LogError("StorageSJSON: " + _filePath + " does not hold a JSON object");
    return false;
  }
  _root = std::move(*parsed);
  // Called only to add a missing group: a file with just "Products" gains an empty "Currencies",
  // and groups that are already objects stay as read.
  Group(_root, kCurrencies);
  Group(_root, kProducts);
  return true;
}

bool StorageSJSON::Save() {
  std::string path = FullPath();
  // Invalid UTF-8 in a text is replaced rather than thrown on.
  if (engine::platform_files::WriteAtomically(path, engine::platform_files::JsonText(_root))) return true;
  Debug::LogError("StorageSJSON: could not write " + path);
  return false;
}
