#pragma once
// Pieces of the store's screens that other screens carry: the main menu's
// offer buttons and the rewarded-video coin button.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

class ButtonReward;
class UiPlay_StarterPacksButtons;

namespace content::ui {

// The two starter-pack buttons ("goStarterPack1", "goStarterPack2") and the
// subscription button ("buttonSuscription") in a column at the right edge
// of a menu screen, under "StarterPacksButtons".
UiPlay_StarterPacksButtons* AddMenuOfferButtons(engine::GameObject& menu);

// A reward button ("ButtonReward": "quantity", "textCoins", "buttonVideo")
// centred at `position` from `anchor` of its parent.
ButtonReward* AddRewardButton(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position);

}  // namespace content::ui
