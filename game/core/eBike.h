#pragma once
// The game's 21 motorbikes. The numbers are stored in preferences, ghost runs
// and product ids ("M7"), so they never change; the names build resource
// paths ("Bikes/Moto" + name) and analytics texts.
#include <array>
#include <string_view>

#include "game/core/EnumName.h"

enum class eBike : int {
  Vespa = 0,
  YamahaXmax = 1,
  HondaXR650L = 2,
  HusqvarnaNuda = 3,
  HarleyChopper = 4,
  KawasakiVn900 = 5,
  HondaVt750 = 6,
  BmwR1200 = 7,
  DucatiM1200 = 8,
  YamahaXv750 = 9,
  DucatiPanigale1199 = 10,
  YamahaR1 = 11,
  LotusC01 = 12,
  YamahaYZR = 13,
  KTMDakar = 14,
  DucatiMini = 15,
  Confederate = 16,
  VespaTurbo = 17,
  HusqvarnaVitpilen = 18,
  JohammerJ1 = 19,
  HarleyFXDR = 20,
};

inline constexpr int kBikeCount = 21;

// The value's name ("BmwR1200"); "" for a number outside the list.
constexpr std::string_view ToString(eBike bike) {
  constexpr std::array<std::string_view, kBikeCount> names = {
      "Vespa",        "YamahaXmax",  "HondaXR650L",       "HusqvarnaNuda",      "HarleyChopper", "KawasakiVn900",
      "HondaVt750",   "BmwR1200",    "DucatiM1200",       "YamahaXv750",        "DucatiPanigale1199",
      "YamahaR1",     "LotusC01",    "YamahaYZR",         "KTMDakar",           "DucatiMini",    "Confederate",
      "VespaTurbo",   "HusqvarnaVitpilen", "JohammerJ1", "HarleyFXDR",
  };
  return EnumName(names, static_cast<int>(bike));
}
