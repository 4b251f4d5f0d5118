#pragma once
// The price badges of the bike screen: the coin price of the next level of
// each upgrade kind and of a paint (each badge holds its buy button and
// shows only for an owned bike with something left to buy), and the bike's
// own price while it is for sale.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/eAccesory.h"

class UiMoto_UpgradesCoins : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::GameObject> _ContainerEngine;
  engine::Ref<engine::GameObject> _ContainerBrake;
  engine::Ref<engine::GameObject> _ContainerHandling;
  engine::Ref<engine::GameObject> _ContainerNitro;
  engine::Ref<engine::GameObject> _ContainerPaint;
  engine::Ref<engine::Text> _textEngine;
  engine::Ref<engine::Text> _textBrake;
  engine::Ref<engine::Text> _textHandling;
  engine::Ref<engine::Text> _textNitro;
  engine::Ref<engine::Text> _textPaint;
  engine::Ref<engine::GameObject> _ContainerBike;
  engine::Ref<engine::Text> _textBikeCost;

  // The kind's badge shows for an owned bike with a price above 0.
  void SetCoins(int coins, eAccesory kind, bool owned);
  void SetBikeCoins(int coins, bool owned);
  // Hides every kind's badge for good.
  void SetInactive();

 private:
  bool _inactive = false;
};
