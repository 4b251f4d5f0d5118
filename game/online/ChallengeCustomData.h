#pragma once
// The game's own texts kept by the challenge service: per challenge the
// bikes and times of both riders and the ghost format version of the
// sender's run, per player the language number and the country. Both reach
// other players' devices, so their JSON forms are fixed:
//   {"p1_bike":5,"p2_bike":0,"p1_time":83.25,"p2_time":0,"match_version":1}
//   {"language":"34","country":"es"}
// Numbers are the float widened to double with 15 significant digits.
// Reading is lenient: members in any order, extras ignored, a missing or
// non-numeric number 0, a text that is no JSON object a record of defaults.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct ChallengeCustomData {
  int32_t p1_bike = 0;
  int32_t p2_bike = 0;
  float p1_time = 0.0f;
  float p2_time = 0.0f;
  float match_version = 0.0f;
};

struct PlayerCustomData {
  std::optional<std::string> language;  // the decimal language number; none when absent
  std::string country = "default";
};

struct ChallengeCustomDataSerializer {
  std::string Serialize(const ChallengeCustomData& customdata) const;
  ChallengeCustomData Deserialize(std::string_view text) const;
};

struct PlayerCustomDataSerializer {
  std::string Serialize(const PlayerCustomData& customdata) const;
  PlayerCustomData Deserialize(std::string_view text) const;
};
