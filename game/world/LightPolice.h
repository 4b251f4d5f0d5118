#pragma once
// The flashing bar of a police car: the blue and red flares pulse with the
// game clock, blue while the wave is up and red while it is down.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LensFlare.h"

class LightPolice : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::LensFlare> _LightBlue;
  engine::Ref<engine::LensFlare> _LightRed;

  void Start() override;
  void Update() override;

 private:
  void Set(float blue, float red);
};
