#pragma once
// One row of the results table: a finished participant's flag, name and
// time, with the player's own row highlighted.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UiGameOver_PositionsTable_Item : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Text> _name;
  engine::Ref<engine::Text> _time;
  engine::Ref<engine::Image> _flag;
  engine::Ref<engine::GameObject> _playerGlow;

  // Shows the row: flag, name, the time ("n2" + "s") and the highlight of
  // the player's row.
  void ShowInfo(engine::SpritePtr flag, const std::string& name, float time, bool isPlayer);
  // Kept for the templates; does nothing.
  void SetInfo(engine::SpritePtr, const std::string&, float) {}
};
