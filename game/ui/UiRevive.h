#pragma once
// The revive offer after a crash or time-out in the endless modes.
//
// PLACEHOLDER until the revive screen is made: it offers nothing; after the
// remote "ReviveUiTime" seconds (default 5), or on the back key while in
// front, it closes unused and the race ends.
#include "engine/core/Behaviour.h"

class UiRevive : public engine::MonoBehaviour {
 public:
  void Close();

  void Start() override;
  void Update() override;

 private:
  float _timer = 0.0f;
  bool _active = true;
};
