#include "game/ui/CountryNames.h"

#include <nlohmann/json.hpp>

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

std::string_view Field(const nlohmann::json& row, const char* key) {
  auto it = row.find(key);
  return it != row.end() && it->is_string() ? std::string_view(it->get_ref<const std::string&>()) : std::string_view();
}

}  // namespace

std::vector<CountryCodes> CountryNames::GetCountryCodes() const {
  std::optional<std::string> text = Resources::LoadText(path);
  if (!text) {
    Debug::LogError("CountryNames: no country table at \"" + path + "\"");
    return {};
  }
  nlohmann::json table = nlohmann::json::parse(*text, nullptr, false);
  if (table.is_discarded() || !table.is_object() || !table.contains("CountryCodes") ||
      !table["CountryCodes"].is_array()) {
    Debug::LogError("CountryNames: the country table \"" + path + "\" is not a {\"CountryCodes\": [...]} object");
    return {};
  }
  std::vector<CountryCodes> rows;
  for (const nlohmann::json& row : table["CountryCodes"]) {
    if (!row.is_object()) {
      Debug::LogError("CountryNames: a row of \"" + path + "\" is not an object; skipped");
      continue;
    }
    rows.emplace_back(std::string(Field(row, "Country")), std::string(Field(row, "Code")));
  }
  return rows;
}

std::string CountryNames::GetCountryNameByCode(std::string_view code) const {
  for (const CountryCodes& row : GetCountryCodes())
    if (EqualsIgnoreCaseAscii(row.CountryCode(), code)) return row.CountryName();
  return "";
}
