#pragma once
// The menu scene's country table: a JSON text resource
// {"CountryCodes": [{"Code": "ES", "Country": "Spain"}, ...]}, in the order
// the profile's dropdown lists it. The table is read and parsed again at
// every call, so an edited table shows at the next opening.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/ui/CountryCodes.h"

class CountryNames : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  std::string path = "CountryNames/CountryCodes";

  // One record per element of "CountryCodes", in order. A missing or
  // malformed table is logged and answers no rows.
  std::vector<CountryCodes> GetCountryCodes() const;
  // The name of the first row whose code equals `code` ignoring case; ""
  // when none does.
  std::string GetCountryNameByCode(std::string_view code) const;
};
