#pragma once
// Who a race is against: the computer bike (training), recorded runs shown
// as online players, or a friend's challenge. Stored in preferences
// ("RaceMode").
#include <string_view>

enum class eRaceMode : int {
  RaceIA = 0,
  Quickmatch = 1,
  RaceFBChallenge = 2,
};

// The value's name ("Quickmatch"); "" for a number outside the list.
constexpr std::string_view ToString(eRaceMode mode) {
  switch (mode) {
    case eRaceMode::RaceIA: return "RaceIA";
    case eRaceMode::Quickmatch: return "Quickmatch";
    case eRaceMode::RaceFBChallenge: return "RaceFBChallenge";
  }
  return {};
}
