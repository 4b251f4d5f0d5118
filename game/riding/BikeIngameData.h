#pragma once
// Ride telemetry of the player's bike, as game events for scores, quests
// and achievements: every 10 m ridden (distancemts 10), every second above
// 120 km/h (highspeedseconds 1), every such second on the oncoming half of
// a two-way road (baddirectionseconds 1), and a crash above 150 km/h
// (extremedie, once per crash). Below 120 km/h the second counters neither
// move nor reset.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CarController;

class BikeIngameData : public engine::MonoBehaviour {
 public:
  // Seconds not yet reported; the race HUD reads them.
  float _highspeedTimer = 0.0f;
  float _badDirectionTimer = 0.0f;

  // Race set-up calls it when it spawns the player's bike.
  void Init();

  void Update() override;

 private:
  engine::Ref<CarController> _CarController;
  float _lastdistance = 0.0f;
  bool _Twoway = false;
  bool _active = false;
};
