#pragma once
// Dresses the race in its weather and in day or night.
//
// STAND-IN until the weather is made: it takes the race's weather when
// first enabled and shows nothing of it; the day or night scene sets the
// light, ambient, fog and sky.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/CachedLookup.h"
#include "game/core/eWeather.h"

class WeatherController : public engine::MonoBehaviour {
 public:
  static WeatherController* Instance() { return FindCached<WeatherController>(s_instance); }

  eWeather GetWeather() const { return _weather; }

  void Start() override;

 private:
  static inline engine::Ref<engine::Component> s_instance;
  eWeather _weather = eWeather::cleared;
};
