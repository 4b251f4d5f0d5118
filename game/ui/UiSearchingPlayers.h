#pragma once
// The quick-match lobby "UiSearchingPlayersVs4" as the end screens need it.
//
// PLACEHOLDER until the quick-match lobby is made: it shows no player
// cards; SetProperties draws a wait between the minimum and the maximum
// seconds, and when the wait is over the lobby closes itself and runs the
// callback (which loads the race), so every flow through it ends. The wait
// counts scaled time in steps of half a second, as the lobby does.
#include <functional>

#include "engine/core/Behaviour.h"

class UiSearchingPlayers : public engine::MonoBehaviour {
 public:
  void SetProperties(float minSeconds, float maxSeconds, std::function<void()> callback);

  float secondsLeft() const { return _seconds; }

  void Update() override;

 private:
  float _timer = 0.0f;
  float _seconds = 0.0f;
  bool _waiting = false;
  std::function<void()> _callback;
};
