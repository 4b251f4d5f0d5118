#pragma once
// Turns what happens in a race into a score and a coin amount, two
// breakdowns of the same shape.
//
// STAND-IN until scores and coins are made: both breakdowns and every
// counter stay 0; only the coin multiplier of the store is real.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/CachedLookup.h"

class ScoresManager : public engine::MonoBehaviour {
 public:
  struct sScore {
    std::int32_t Distance = 0;
    std::int32_t Overtakes = 0;
    std::int32_t HighSpeedSeconds = 0;
    std::int32_t BadDirectionSeconds = 0;
    std::int32_t Checkpoints = 0;
    std::int32_t WinRace = 0;
    std::int32_t Weather = 0;
    std::int32_t StoryLevelReward = 0;
    std::int32_t Total = 0;
  };

  static ScoresManager* Instance() { return FindCached<ScoresManager>(_instance); }

  sScore Score() const { return _score; }
  sScore Coins() const { return _coins; }
  int Overtakes() const { return _overtakes; }
  // Checkpoints passed in this run.
  int Checkpoints() const { return _checkpoints; }
  // 2 when the coin-multiplier product is owned, else 1.
  float MultiplicadorCoinsIAP() const;

 private:
  static inline engine::Ref<engine::Component> _instance;
  int _overtakes = 0;
  int _checkpoints = 0;
  sScore _score;
  sScore _coins;
};
