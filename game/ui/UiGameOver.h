#pragma once
// The result screen of every race after the player's first.
//
// PLACEHOLDER until the game-over screen is made: restart, or back to the
// menu (also the back key while in front); both keep the race's coins.
#include "engine/core/Behaviour.h"

class UiGameOver : public engine::MonoBehaviour {
 public:
  void goMainMenu();
  void goRestart();

  void Start() override;
  void Update() override;

 private:
  bool _enabled = true;  // a double tap acts once
};
