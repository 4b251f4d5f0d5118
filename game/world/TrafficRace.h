#pragma once
// What the traffic reads of the race in progress, in one place: the race
// controller's game mode, clock and night flag, the race distance of its
// checkpoint, the checkpoints passed in this run (from the score keeper)
// and how many cars each passed checkpoint adds to a wave. With no race
// controller they read as a one-way run by day at time 0, with no race
// distance and no checkpoint passed.
//
// Tests and benchmarks of the traffic set these facts with Override rather
// than run a whole race.
#include "game/core/eGameMode.h"

struct TrafficRace {
  eGameMode mode = eGameMode::OneWay;
  float timer = 0.0f;
  bool night = false;
  float raceDistance = 0.0f;
  int checkpointsPassed = 0;
  int checkpointIACarsIncrement = 2;

  static eGameMode Mode();
  static float Timer();
  static bool NightMode();
  static float RaceDistance();
  static int CheckpointsPassed();
  static int CheckpointIACarsIncrement();

  // These facts are answered from now on, until ClearOverride.
  static void Override(const TrafficRace& facts);
  static void ClearOverride();
};
