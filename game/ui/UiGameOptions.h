#pragma once
// The pause screen of a race (in the menu, the options screen).
//
// PLACEHOLDER until the pause and options screen is made: in a race it
// resumes (also the back key while in front), surrenders, restarts or goes
// back to the menu, the last two paying nothing; in the menu its back
// closes it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UiGameOptions : public engine::MonoBehaviour {
 public:
  void goBack();
  void goSurrender();
  void goRestart();
  void goMenu();

  // Authored: the review-consent button, shown while the player's consent
  // stands; may be empty.
  engine::Ref<engine::GameObject> consentButton;

  void Start() override;
  void Update() override;

 private:
  bool _enabled = true;  // a double tap acts once
};
