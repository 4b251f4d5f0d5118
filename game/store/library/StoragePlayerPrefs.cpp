/*
 * Moves product and currency texts between the caller's maps and PlayerPrefs, keeping no copy in
 * memory. The public setters and getters build the key start for an id and hand it to the shared
 * Set and Get, which add one sub-key at a time. Reading is driven by the caller's template,
 * because only sub-keys named there are looked up. Save is a separate step after the writes.
 */
#include "game/store/library/StoragePlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

void StoragePlayerPrefs::Set(const std::string& keyPrefix, const std::string& separator, const StoreTextMap& map) {
  for (const auto& [subKey, value] : map) {
    if (subKey.empty() || value.empty()) continue;
    PlayerPrefs::SetString(keyPrefix + separator + subKey, value);
  }
}

std::optional<StoreTextMap> StoragePlayerPrefs::Get(const std::string& keyPrefix, const std::string& separator,
                                                    const StoreTextMap& templ) {
  StoreTextMap found;
  for (const auto& [subKey, fallback] : templ) {
    if (subKey.empty()) continue;
    std::string key = keyPrefix + separator + subKey;
    // GetString with "" as default cannot tell an absent key from a stored empty text, so HasKey
    // decides first. With the template {Stock: "0", Equipped: "False"} and only Stock "3" stored,
    // the result is {Stock: "3"}, so callers must expect fewer sub-keys than they asked for.
    if (!PlayerPrefs::HasKey(key)) continue;
    std::string stored = PlayerPrefs::GetString(key, "");
    found.Set(subKey, stored.empty() ? fallback : stored);
  }
  if (found.empty()) return std::nullopt;
  return found;
}

void StoragePlayerPrefs::SetCurrency(const std::string& id, const StoreTextMap& map) {
  Set(BuildCurrencyKey(id), m_separator, map);
}

std::optional<StoreTextMap> StoragePlayerPrefs::GetCurrency(const std::string& id, const StoreTextMap& templ) const {
  return Get(BuildCurrencyKey(id), m_separator, templ);
}

void StoragePlayerPrefs::SetProduct(const std::string& id, const StoreTextMap& map) {
  Set(BuildProductKey(id), m_separator, map);
}

std::optional<StoreTextMap> StoragePlayerPrefs::GetProduct(const std::string& id, const StoreTextMap& templ) const {
  return Get(BuildProductKey(id), m_separator, templ);
}

bool StoragePlayerPrefs::Save() {
  if (PlayerPrefs::Save()) return true;
  // Already said once, when the preferences were opened.
  if (!PlayerPrefs::SavesRefused()) engine::Debug::LogError("StoragePlayerPrefs: the preferences could not be written");
  return false;
}

// Joins the parts in the same order as Set and Get do with their key start, so the two must change
// together.
std::string StoragePlayerPrefs::BuildProductKey(const std::string& id, const std::string& subKey) const {
  return BuildProductKey(id) + m_separator + subKey;
}

std::string StoragePlayerPrefs::BuildProductKey(const std::string& id) const {
  return m_productPrefix + m_separator + id;
}

std::string StoragePlayerPrefs::BuildCurrencyKey(const std::string& id, const std::string& subKey) const {
  return BuildCurrencyKey(id) + m_separator + subKey;
}

std::string StoragePlayerPrefs::BuildCurrencyKey(const std::string& id) const {
  return m_currencyPrefix + m_separator + id;
}
