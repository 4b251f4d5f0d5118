/*
 * Writes one finisher into its row, leaving out any part that has no widget assigned.
 */
#include "game/ui/UiGameOver_PositionsTable_Item.h"

#include "game/ui/EndScreenLinks.h"

using namespace engine;

void UiGameOver_PositionsTable_Item::ShowInfo(SpritePtr flag, const std::string& name, float time, bool isPlayer) {
  // The table hides its rows at the start, so showing one begins here.
  gameObject()->SetActive(true);
  if (Image* image = _flag.get()) image->setSprite(std::move(flag));
  if (Text* text = _name.get()) text->setText(name);
  if (Text* text = _time.get()) text->setText(endscreens::Number(time, "n2") + "s");
  if (GameObject* glow = _playerGlow.get()) glow->SetActive(isPlayer);
}
