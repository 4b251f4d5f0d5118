#pragma once
// A recorded run: who rode (name, country, rider, bike, paint), under which
// conditions (traffic seed, weather, night), the finish time and where the
// bike was at regular moments of the race clock. Ghosts are the opponents
// of quick matches and story races and the payload of friend challenges.
// A plain record; the recorder fills it, the text readers make it, the
// playback only reads it.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/core/eBike.h"
#include "game/core/eBikeCategory.h"
#include "game/core/eDriver.h"
#include "game/core/eWeather.h"

// One sample of a run. Units: metres, degrees (x pitch, y yaw, z the
// negated lean), metres per second and race-clock seconds. The text formats
// keep only position x and z, rotation z, velocity x and z and the time.
struct sGhostState {
  engine::Vector3 position;
  engine::Vector3 rotation;
  engine::Vector3 velocity;
  float time = 0.0f;
};

class GhostBike {
 public:
  eBikeCategory Category() const { return _category; }
  void Category(eBikeCategory category) { _category = category; }
  eBike Bike() const { return _bike; }
  void Bike(eBike bike) { _bike = bike; }
  eDriver Driver() const { return _driver; }
  void Driver(eDriver driver) { _driver = driver; }
  const engine::Color& Color() const { return _color; }
  void Color(const engine::Color& color) { _color = color; }
  // Race-clock seconds at the finish line; 0 until the recorder delivers.
  float Time() const { return _time; }
  void Time(float time) { _time = time; }
  const std::string& PlayerName() const { return _playerName; }
  void PlayerName(const std::string& name) { _playerName = name; }
  // Two lower-case letters ("es") or "default".
  const std::string& Country() const { return _country; }
  void Country(const std::string& country) { _country = country; }
  int TrafficSeed() const { return _trafficSeed; }
  void TrafficSeed(int seed) { _trafficSeed = seed; }
  eWeather Weather() const { return _weather; }
  void Weather(eWeather weather) { _weather = weather; }
  bool Night() const { return _night; }
  void Night(bool night) { _night = night; }
  // The samples in the order taken.
  const std::vector<sGhostState>& States() const { return _states; }
  std::vector<sGhostState>& States() { return _states; }
  void States(std::vector<sGhostState> states) { _states = std::move(states); }

  // The playback interpolates between neighbouring samples and divides by
  // their time difference: it needs two samples or more at strictly rising
  // times.
  bool IsPlayable() const;

 private:
  eBikeCategory _category = eBikeCategory::initial;
  eBike _bike = eBike::Vespa;
  eDriver _driver = eDriver::DriverMale1;
  engine::Color _color{0.0f, 0.0f, 0.0f, 1.0f};
  float _time = 0.0f;
  std::string _playerName;
  std::string _country;
  int _trafficSeed = 0;
  eWeather _weather = eWeather::cleared;
  bool _night = false;
  std::vector<sGhostState> _states;
};
