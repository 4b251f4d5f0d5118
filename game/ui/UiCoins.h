#pragma once
// The coin counter of a menu screen: each frame, the player's coin1 balance
// with the language's group separators.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class UiCoins : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Text> _textCoins;

  void Update() override;
};
