#pragma once
// The player's garage in the configuration: the selected bike, each bike's
// upgrade levels and paint, and the free-bike, free-rider and revive-life
// credits. Read from the preferences on every call; only the bike last shown
// on the bike screen lives in memory.
#include "engine/math/Color.h"
#include "game/core/eAccesory.h"
#include "game/core/eBike.h"

class BikeConfiguration {
 public:
  eBike GetBike() const;
  void SetBike(eBike bike);

  // Upgrade level 0..3 of one of a bike's accessories.
  int GetAccesory(eBike bike, eAccesory accesory) const;
  void SetAccesory(eBike bike, eAccesory accesory, int level);

  // The paint as (r, g, b, 1); 0.7 per channel until painted. The alpha
  // given to the setter is not kept.
  engine::Color GetCarColorRGB(eBike bike) const;
  void SetCarColorRGB(eBike bike, float r, float g, float b, float a);

  bool GetDefaultColorSetted(eBike bike) const;
  void SetDefaultColorSetted(eBike bike);

  int GetFreeBikes() const;
  void SetFreeBikes(int count);
  int GetFreeDrivers() const;
  void SetFreeDrivers(int count);
  int GetLives() const;
  void SetLives(int lives);

  eBike LastViewedBike() const { return _lastViewedBike; }
  void setLastViewedBike(eBike bike) { _lastViewedBike = bike; }

 private:
  eBike _lastViewedBike = eBike::Vespa;
};
