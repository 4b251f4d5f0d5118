#pragma once
// The main menu's offer buttons: the two starter packs and the subscription,
// each opening the offer popup as the player's own request. The
// subscription button shows once the menu tutorial is finished, and only to
// a player without a subscription.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/store/eStoreId.h"

class UiPlay_StarterPacksButtons : public engine::MonoBehaviour {
 public:
  // Menu tutorial step of a finished tutorial.
  static constexpr int kTutorialFinished = 3;

  // ---- authored ----
  engine::Ref<engine::GameObject> _buttonSuscription;

  // Bound to the menu's buttons.
  void goStarterPack1();
  void goStarterPack2();
  void goSuscription();

  // Answers of the offer popup.
  void buyStarterCallback(bool bought);
  void SubscriptionCallback(bool bought);

  void Awake() override;

 private:
  void Open(eStoreId pack, void (UiPlay_StarterPacksButtons::*answer)(bool));
};
