#pragma once
// Keeps products and currencies as one JSON file in the app's data folder:
// {"Currencies": {id: {sub-key: text}}, "Products": {id: {sub-key: text}},
// further top-level texts set with SetValue}. The file is read into memory
// by Read and written from memory by Save. The game keeps its inventory in
// the preferences; this back-end stands ready for other users of the store.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "game/store/library/StoreText.h"

class StorageSJSON : public engine::MonoBehaviour {
 public:
  StorageSJSON() = default;
  StorageSJSON(const StorageSJSON& other) : MonoBehaviour(other), _filePath(other._filePath) {}

  // ---- authored: the file's name inside the persistent data folder ----
  const std::string& FilePath() const { return _filePath; }
  void setFilePath(std::string name) { _filePath = std::move(name); }

  void Awake() override { Initialize(); }
  // A new empty tree: an empty root with empty "Currencies" and "Products".
  virtual void Initialize();

  // Sets a top-level text member; an empty key is ignored.
  virtual void SetValue(const std::string& key, const std::string& text);
  // "" for an empty key or a member that is absent or not a text.
  virtual std::string GetValue(const std::string& key) const;

  // Stores every pair of `map` (empty values too) as the object `id`,
  // replacing an earlier one.
  virtual void SetCurrency(const std::string& id, const StoreTextMap& map);
  // None when `id` is not stored; otherwise every sub-key of `templ`, with
  // the stored text or "" when the entry lacks it.
  virtual std::optional<StoreTextMap> GetCurrency(const std::string& id, const StoreTextMap& templ) const;
  virtual void SetProduct(const std::string& id, const StoreTextMap& map);
  virtual std::optional<StoreTextMap> GetProduct(const std::string& id, const StoreTextMap& templ) const;

  virtual nlohmann::ordered_json InstanceRoot() const;
  // The JSON of `text`, or none (logged) when it does not parse.
  virtual std::optional<nlohmann::ordered_json> InstanceRoot(const std::string& text) const;

  // False when the file is missing, unreadable or not a JSON object (the
  // tree in memory is then kept).
  virtual bool Read();
  // Replaces the file with the tree, through a temporary file so a crash
  // leaves the old or the new file; false (logged) when it cannot be written.
  virtual bool Save();

 private:
  std::string FullPath() const;
  static void SetEntry(nlohmann::ordered_json& group, const std::string& id, const StoreTextMap& map);
  static std::optional<StoreTextMap> GetEntry(const nlohmann::ordered_json& group, const std::string& id,
                                              const StoreTextMap& templ);

  std::string _filePath = "store.json";
  nlohmann::ordered_json _root = nlohmann::ordered_json::object();
};
