#pragma once
// The game's events. Each travels on the messenger under its name exactly
// ("overtake", "give_dailygift"); the numbers are for code only.
#include <array>
#include <string_view>

#include "game/core/EnumName.h"

enum class GameMessageType : int {
  overtake = 0,              // int 1: a car passed above 100 km/h
  baddirectionovertake = 1,  // int 1: passed in the opposite lane
  distancemts = 2,           // int: metres ridden since the last report
  highspeedseconds = 3,      // int 1: one second above 120 km/h
  checkpoint = 4,
  nightcheckpoint = 5,
  baddirectionseconds = 6,  // int 1: one second fast in the opposite lane
  winrace = 7,
  winnightrace = 8,
  extremedie = 9,
  buybike = 10,
  changepaint = 11,
  buydriver = 12,
  initIngame = 13,
  endIngame = 14,
  changecamera = 15,  // int: the new camera view
  loadgame = 16,
  shiftGear = 17,
  drunkdriverspawn = 18,
  finishStoryLevel = 19,
  enteredRoadModule = 20,  // int: the road module's environment
  give_dailygift = 21,
};

inline constexpr int kGameMessageTypeCount = 22;

// The event's name on the messenger; "" for a number outside the list.
constexpr std::string_view ToString(GameMessageType type) {
  constexpr std::array<std::string_view, kGameMessageTypeCount> names = {
      "overtake",         "baddirectionovertake", "distancemts", "highspeedseconds", "checkpoint",
      "nightcheckpoint",  "baddirectionseconds",  "winrace",     "winnightrace",     "extremedie",
      "buybike",          "changepaint",          "buydriver",   "initIngame",       "endIngame",
      "changecamera",     "loadgame",             "shiftGear",   "drunkdriverspawn", "finishStoryLevel",
      "enteredRoadModule", "give_dailygift",
  };
  return EnumName(names, static_cast<int>(type));
}
