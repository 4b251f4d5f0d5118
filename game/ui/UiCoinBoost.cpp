/*
 * Puts an amount and a world position on a label and starts its animation; the coin stays hidden
 * from Start on.
 */
#include "game/ui/UiCoinBoost.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

using namespace engine;

void UiCoinBoost::Start() {
  if (GameObject* c = coin.get()) c->SetActive(false);
}

std::string UiCoinBoost::AmountText(int amount) {
  // A minus sign comes from to_string itself, so only gains need one added.
  return (amount > 0 ? "+" : "") + std::to_string(amount);
}

void UiCoinBoost::Show(int amount, const Vector3& position) {
  transform()->setPosition(position);
  if (GameObject* t = text.get())
    if (Text* label = t->GetComponent<Text>()) label->setText(AmountText(amount));
  if (Animator* a = anim.get()) a->SetTrigger("SHOW");
}
