#pragma once
// Loads a truck with boxes or with barrels, drawn when it is first enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class TruckLoadSelector : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::GameObject> _boxes;
  engine::Ref<engine::GameObject> _barrels;

  void Start() override;
};
