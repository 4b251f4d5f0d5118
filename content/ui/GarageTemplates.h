#pragma once
// Pieces the garage's screen templates share.
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace content::ui {

// The floating coin labels of a purchase ("uiCoinPool"), over the whole
// screen.
void AddCoinPool(engine::GameObject& root);

// The player's name badge ("UiPlayerName"): the name and the current bike's
// icon; a tap opens the profile screen. Placed by `anchor` and `at`.
void AddPlayerNameBadge(engine::GameObject& root, engine::Vector2 anchor, engine::Vector2 at);

}  // namespace content::ui
