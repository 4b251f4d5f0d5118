#pragma once
// On a road module: its lamps shine at night only. When first enabled the
// `lights` object is shown exactly when the race runs at night.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class RoadLights : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::GameObject> lights;

  void Start() override;
};
