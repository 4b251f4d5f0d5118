#pragma once
// Pieces the garage's screen templates share.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace content::ui {

// The floating coin labels of a purchase ("uiCoinPool"), over the whole
// screen.
void AddCoinPool(engine::GameObject& root);

// The top bar of the garage's item screens: back ("btnBack") on the left;
// the coin count ("Coins/textCoins"), the store ("btnStore") and the
// rewarded-coins button ("buttonVideoReward" with its "quantity") on the
// right.
struct GarageTopBar {
  engine::GameObject* back;
  engine::Text* coins;
  engine::GameObject* store;
  engine::GameObject* video;
  engine::Text* quantity;
};
GarageTopBar AddGarageTopBar(engine::GameObject& root, std::function<void()> back, std::function<void()> store,
                             std::function<void()> watchVideo);

// The player's name badge ("UiPlayerName"): the name and the current bike's
// icon; a tap opens the profile screen. Placed by `anchor` and `at`.
void AddPlayerNameBadge(engine::GameObject& root, engine::Vector2 anchor, engine::Vector2 at);

}  // namespace content::ui
