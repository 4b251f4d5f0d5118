/*
 * Keeps one flag as an int in the preferences; a key never written reads as false.
 */
#include "game/core/GPSConfiguration.h"

#include "engine/prefs/PlayerPrefs.h"

using namespace engine;

bool GPSConfiguration::getGPSLoginCanceled() const { return PlayerPrefs::GetInt("GPSLoginCanceled", 0) == 1; }

void GPSConfiguration::setGPSLoginCanceled(bool canceled) { PlayerPrefs::SetInt("GPSLoginCanceled", canceled ? 1 : 0); }
