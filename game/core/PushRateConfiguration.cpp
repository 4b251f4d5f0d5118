/*
 * Counts races in memory, so each run starts again from zero, while the answered mark is kept in
 * the preferences and outlasts the run.
 */
#include "game/core/PushRateConfiguration.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Common.h"

using namespace engine;

namespace {
constexpr int kRacesBeforeRate = 5;
}

bool PushRateConfiguration::getIsRatePushed() const { return PlayerPrefs::GetInt(Common::keyRated, 0) == 1; }

void PushRateConfiguration::setIsRatePushed() { PlayerPrefs::SetInt(Common::keyRated, 1); }

void PushRateConfiguration::addGamePlayed() { ++_gamesCount; }

// With four races 4 >= 5 fails; the fifth opens the prompt.
bool PushRateConfiguration::getCanShowRate() const {
  return _gamesCount >= kRacesBeforeRate && !_isRateInSession && !getIsRatePushed();
}

void PushRateConfiguration::setRatedInSession(bool rated) { _isRateInSession = rated; }
