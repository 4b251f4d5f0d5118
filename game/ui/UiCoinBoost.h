#pragma once
// One floating coin label: placed at a world position, it shows an amount
// ("+150", "-13000", "0") and plays its "SHOW" animation, which shows the
// coin object and hides it again at its end. A label whose coin object is
// shown is busy.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class UiCoinBoost : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::GameObject> coin;
  engine::Ref<engine::GameObject> text;  // holds the label's Text
  engine::Ref<engine::Animator> anim;

  void Show(int amount, const engine::Vector3& position);
  // The label's text for an amount.
  static std::string AmountText(int amount);

  void Start() override;
};
