#pragma once
// The quick-match lobby "UiSearchingPlayersVs4": the race's ghosts shown as
// online players found one after another. A wheel turns; the cards up to
// and including the player's own (at a random place) fill in together, the
// later ones one by one; after a random wait the lobby closes itself and
// runs the callback that loads the race. It has no back action.
//
// SetProperties draws, in order, from the shared generator: the player's
// card, the wait, the first cards' time, and for each later card its delay
// then its score. The wait counts scaled time in steps of half a second.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/race/GhostBike.h"

class OpponentContainer;

class UiSearchingPlayers : public engine::MonoBehaviour {
 public:
  // The base of the ghosts' scores: the player's score, but never below this.
  static constexpr float kMinScoreBase = 10000.0f;

  // ---- authored ----
  std::vector<engine::Ref<OpponentContainer>> _opponents;  // left to right
  engine::Ref<engine::Image> loadingWheel;

  void SetProperties(float minSeconds, float maxSeconds, std::function<void()> callback);

  float secondsLeft() const { return _seconds; }
  int playerPos() const { return _playerPos; }

  void Update() override;

 private:
  float _timer = 0.0f;
  float _seconds = 0.0f;
  std::function<void()> _callback;
  std::vector<GhostBike> _gBikes;
  int _playerPos = 0;
  bool _waiting = false;
};
