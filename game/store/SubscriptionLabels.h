#pragma once
// The subscription body of the offer popup: the member's or the offer's
// group, and the privacy policy.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SubscriptionLabels : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::GameObject> buyed;
  engine::Ref<engine::GameObject> notbuyed;

  // Bound to the body's privacy button.
  void ShowPrivacyPolicy();

  void Awake() override;
};
