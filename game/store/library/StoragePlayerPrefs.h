#pragma once
// Keeps products and currencies in the engine's preferences, one string
// preference per sub-key: prefix, separator, id, separator, sub-key
// ("prdM3Stock", "crrycoin1Stock" with the defaults). Save flushes the
// preferences to disk; the store calls it after every write of its
// inventory.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/store/library/StoreText.h"

class StoragePlayerPrefs : public engine::MonoBehaviour {
 public:
  StoragePlayerPrefs() = default;
  StoragePlayerPrefs(const StoragePlayerPrefs& other) = default;

  // ---- authored ----
  std::string m_productPrefix = "prd";
  std::string m_currencyPrefix = "crry";
  std::string m_separator;

  // Writes every pair whose sub-key and value are both non-empty; a pair
  // with an empty value leaves what is stored.
  virtual void SetCurrency(const std::string& id, const StoreTextMap& map);
  // For every non-empty sub-key of `templ` that is stored: the stored text,
  // or the template's text when the stored one is empty. None when nothing
  // is stored.
  virtual std::optional<StoreTextMap> GetCurrency(const std::string& id, const StoreTextMap& templ) const;
  virtual void SetProduct(const std::string& id, const StoreTextMap& map);
  virtual std::optional<StoreTextMap> GetProduct(const std::string& id, const StoreTextMap& templ) const;
  // The preferences need no loading.
  virtual bool Read() { return true; }
  // Flushes the preferences; false (logged) when they could not be written.
  virtual bool Save();

  std::string BuildProductKey(const std::string& id, const std::string& subKey) const;
  std::string BuildProductKey(const std::string& id) const;
  std::string BuildCurrencyKey(const std::string& id, const std::string& subKey) const;
  std::string BuildCurrencyKey(const std::string& id) const;

 private:
  static void Set(const std::string& keyPrefix, const std::string& separator, const StoreTextMap& map);
  static std::optional<StoreTextMap> Get(const std::string& keyPrefix, const std::string& separator,
                                         const StoreTextMap& templ);
};
