/*
 * Stores the garage as separate preferences, whose names are built from the numbers behind eBike
 * and eAccesory. Those numbers and the name patterns must stay as they are, or stored upgrades and
 * paints are no longer found. Configuration::CloudSaveKeys spells the same names on its own and
 * has to change along with them. The setters store values as given and do not flush the
 * preferences themselves.
 */
#include "game/core/BikeConfiguration.h"

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Common.h"

using namespace engine;

namespace {

std::string Number(eBike bike) { return std::to_string(static_cast<int>(bike)); }

// Bike 2 with accessory 1 gives "C2_1". The selected bike sits under the bare "C", so the two
// cannot clash.
std::string AccesoryKey(eBike bike, eAccesory accesory) {
  return std::string(Common::keyCar) + Number(bike) + "_" + std::to_string(static_cast<int>(accesory));
}

// Bike 2 and channel "COLR" give "COLR2_"; the closing underscore is part of the stored name.
std::string ColorKey(const char* channel, eBike bike) { return std::string(channel) + Number(bike) + "_"; }

}  // namespace

eBike BikeConfiguration::GetBike() const { return static_cast<eBike>(PlayerPrefs::GetInt(Common::keyCar, 0)); }

void BikeConfiguration::SetBike(eBike bike) { PlayerPrefs::SetInt(Common::keyCar, static_cast<int>(bike)); }

int BikeConfiguration::GetAccesory(eBike bike, eAccesory accesory) const {
  return PlayerPrefs::GetInt(AccesoryKey(bike, accesory), 0);
}

void BikeConfiguration::SetAccesory(eBike bike, eAccesory accesory, int level) {
  PlayerPrefs::SetInt(AccesoryKey(bike, accesory), level);
}

Color BikeConfiguration::GetCarColorRGB(eBike bike) const {
  return Color(PlayerPrefs::GetFloat(ColorKey("COLR", bike), Common::MaxColorValue),
               PlayerPrefs::GetFloat(ColorKey("COLG", bike), Common::MaxColorValue),
               PlayerPrefs::GetFloat(ColorKey("COLB", bike), Common::MaxColorValue), 1.0f);
}

void BikeConfiguration::SetCarColorRGB(eBike bike, float r, float g, float b, float) {
  PlayerPrefs::SetFloat(ColorKey("COLR", bike), r);
  PlayerPrefs::SetFloat(ColorKey("COLG", bike), g);
  PlayerPrefs::SetFloat(ColorKey("COLB", bike), b);
}

bool BikeConfiguration::GetDefaultColorSetted(eBike bike) const {
  // Only a stored 1 counts as set; a missing entry reads as 0 and so as not set.
  return PlayerPrefs::GetInt("DefaultColorSetted_" + Number(bike), 0) == 1;
}

void BikeConfiguration::SetDefaultColorSetted(eBike bike) { PlayerPrefs::SetInt("DefaultColorSetted_" + Number(bike), 1); }

int BikeConfiguration::GetFreeBikes() const { return PlayerPrefs::GetInt(Common::keyFreeBike, 0); }
void BikeConfiguration::SetFreeBikes(int count) { PlayerPrefs::SetInt(Common::keyFreeBike, count); }
int BikeConfiguration::GetFreeDrivers() const { return PlayerPrefs::GetInt(Common::keyFreeDriver, 0); }
void BikeConfiguration::SetFreeDrivers(int count) { PlayerPrefs::SetInt(Common::keyFreeDriver, count); }
int BikeConfiguration::GetLives() const { return PlayerPrefs::GetInt(Common::keyLives, 0); }
void BikeConfiguration::SetLives(int lives) { PlayerPrefs::SetInt(Common::keyLives, lives); }
