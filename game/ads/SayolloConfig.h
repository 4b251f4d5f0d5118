#pragma once
// The on/off switch of the outside in-game ad network's scene object: at
// creation the object is made active exactly when the remote-configuration
// flag "sayollo_enable" (default false) is set. The flag is read once; a
// later change takes effect the next time the object is created.
#include "engine/core/Behaviour.h"

class SayolloConfig : public engine::MonoBehaviour {
 public:
  static constexpr const char* kEnableKey = "sayollo_enable";

  void Awake() override;
};
