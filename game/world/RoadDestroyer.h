#pragma once
// On road scenery: outside Race mode the object goes once the player's bike
// is more than 1000 m past it, unless the bike has crashed. In Race mode it
// stays. It does nothing while the race has no player bike.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CarController;
class Game;

class RoadDestroyer : public engine::MonoBehaviour {
 public:
  static constexpr float kBehind = 1000.0f;

  void Start() override;
  void Update() override;

 private:
  engine::Ref<Game> _game;
  engine::Ref<CarController> _car;
};
