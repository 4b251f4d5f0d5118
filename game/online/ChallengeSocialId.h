#pragma once
// The player's social id on the challenge service: 32 hex digits from the
// system's random source, made at the first start and kept in the preference
// "challenge_social_id", so the player is the same one on every run.
#include <string>

struct ChallengeSocialId {
  static constexpr const char* kPreferenceKey = "challenge_social_id";
  // The kept id, made and saved first when there is none (or it is not 32
  // hex digits).
  static std::string Get();
};
