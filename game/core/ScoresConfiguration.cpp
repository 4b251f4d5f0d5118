/*
 * Both scores live only in the preferences, so reportScore is a read, an add and a write back of
 * the stored total.
 */
#include "game/core/ScoresConfiguration.h"

#include <cstdint>
#include <limits>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Common.h"

using namespace engine;

int ScoresConfiguration::getScore() const { return PlayerPrefs::GetInt(Common::keyScore, 0); }

// The sum stops at the ends of the int range instead of overflowing.
void ScoresConfiguration::reportScore(int score) {
  // The addition needs 64 bits because two ints can pass the int range: 2147483600 + 100 gives
  // 2147483700 here, which is then cut to 2147483647.
  int64_t sum = static_cast<int64_t>(getScore()) + score;
  if (sum > std::numeric_limits<int>::max()) sum = std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) sum = std::numeric_limits<int>::min();
  PlayerPrefs::SetInt(Common::keyScore, static_cast<int>(sum));
}

float ScoresConfiguration::getHighScore() const { return PlayerPrefs::GetFloat(Common::keyHighScore, 0.0f); }

void ScoresConfiguration::setHighScore(float value) { PlayerPrefs::SetFloat(Common::keyHighScore, value); }
