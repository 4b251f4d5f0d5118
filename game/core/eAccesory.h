#pragma once
// What can be bought for a bike besides the bike itself: four upgrade
// ladders and the paint. The numbers are part of preference keys
// ("C" + bike + "_" + kind).
#include <string_view>

enum class eAccesory : int {
  Speed = 0,
  Handling = 1,
  Brake = 2,
  Paint = 3,
  Nitro = 4,
};

// The value's name ("Handling"); "" for a number outside the list.
constexpr std::string_view ToString(eAccesory kind) {
  switch (kind) {
    case eAccesory::Speed: return "Speed";
    case eAccesory::Handling: return "Handling";
    case eAccesory::Brake: return "Brake";
    case eAccesory::Paint: return "Paint";
    case eAccesory::Nitro: return "Nitro";
  }
  return {};
}
