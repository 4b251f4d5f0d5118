/*
 * Pairs each rider's fixed number with a name through a table indexed by that number, so the enum,
 * the count and the table have to change together.
 */
#pragma once
// The game's 33 riders. The numbers are stored in preferences, ghost runs and
// product ids ("D31"); the names build resource paths ("Drivers/" + name).
#include <array>
#include <string_view>

#include "game/core/EnumName.h"

// Male and female riders are interleaved, so the number cannot be worked out from the name:
// DriverMale4 is 5, because two female riders take 3 and 4. A new rider goes at the end with the
// next free number.
enum class eDriver : int {
  DriverMale1 = 0,
  DriverMale2 = 1,
  DriverMale3 = 2,
  DriverFemale1 = 3,
  DriverFemale2 = 4,
  DriverMale4 = 5,
  DriverMale5 = 6,
  DriverMale6 = 7,
  DriverMale7 = 8,
  DriverMale8 = 9,
  DriverMale9 = 10,
  DriverFemale3 = 11,
  DriverFemale4 = 12,
  DriverFemale5 = 13,
  DriverFemale6 = 14,
  DriverMale10 = 15,
  DriverMale11 = 16,
  DriverFemale7 = 17,
  DriverFemale8 = 18,
  DriverFemale9 = 19,
  DriverFemale10 = 20,
  DriverFemale11 = 21,
  DriverFemale12 = 22,
  DriverFemale13 = 23,
  DriverFemale14 = 24,
  DriverFemale15 = 25,
  DriverFemaleSuvane = 26,
  DriverMale12 = 27,
  DriverMale13 = 28,
  DriverMale14 = 29,
  DriverMale15 = 30,
  DriverMaleNightowl = 31,
  DriverMaleAstronaut = 32,
};

// One more than the highest number, as the values run from 0 without gaps. It also sets the length
// of the name table.
inline constexpr int kDriverCount = 33;

// The value's name ("DriverMale1"); "" for a number outside the list.
constexpr std::string_view ToString(eDriver driver) {
  // Names stand in the order of the enum's numbers; swapping two would give both riders the wrong
  // resource path. A name left out would still compile, leaving an empty text at the end.
  constexpr std::array<std::string_view, kDriverCount> names = {
      "DriverMale1",   "DriverMale2",   "DriverMale3",   "DriverFemale1",  "DriverFemale2",  "DriverMale4",
      "DriverMale5",   "DriverMale6",   "DriverMale7",   "DriverMale8",    "DriverMale9",    "DriverFemale3",
      "DriverFemale4", "DriverFemale5", "DriverFemale6", "DriverMale10",   "DriverMale11",   "DriverFemale7",
      "DriverFemale8", "DriverFemale9", "DriverFemale10", "DriverFemale11", "DriverFemale12", "DriverFemale13",
      "DriverFemale14", "DriverFemale15", "DriverFemaleSuvane", "DriverMale12", "DriverMale13", "DriverMale14",
      "DriverMale15",  "DriverMaleNightowl", "DriverMaleAstronaut",
  };
  return EnumName(names, static_cast<int>(driver));
}
