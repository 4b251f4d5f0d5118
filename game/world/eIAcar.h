#pragma once
// The 17 kinds of traffic car. The numbers are drawn by the seeded race
// layout (an integer in [0, kIAcarCount)), so their order never changes;
// the names appear in the race trace and in the car templates' paths.
#include <array>
#include <string_view>

#include "game/core/EnumName.h"

enum class eIAcar : int {
  police = 0,
  ambulance = 1,
  golf = 2,
  civic = 3,
  fiat500 = 4,
  fordf150 = 5,
  hilux = 6,
  van = 7,
  hondafit = 8,
  taxi = 9,
  tesla = 10,
  truckcontainer = 11,
  truckcontainer2 = 12,
  truckbarriles = 13,
  truckfreezer = 14,
  trucksisterna = 15,
  subaru = 16,
};

inline constexpr int kIAcarCount = 17;

// The value's name ("truckfreezer"); "" for a number outside the list.
constexpr std::string_view ToString(eIAcar kind) {
  constexpr std::array<std::string_view, kIAcarCount> names = {
      "police",         "ambulance",       "golf",          "civic",        "fiat500",      "fordf150",
      "hilux",          "van",             "hondafit",      "taxi",         "tesla",        "truckcontainer",
      "truckcontainer2", "truckbarriles",  "truckfreezer",  "trucksisterna", "subaru",
  };
  return EnumName(names, static_cast<int>(kind));
}
