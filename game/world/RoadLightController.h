#pragma once
// On roadside scenery that keeps ahead of the player: each frame, once the
// player's bike has passed it, the object leaps forward by `_desplazamiento`
// metres, onto the road's axis (x and y 0; its children carry the offset to
// the roadside).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Game;

class RoadLightController : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  float _desplazamiento = 200.0f;  // metres of one leap

  void Start() override;
  void Update() override;

 private:
  engine::Ref<Game> _game;
};
