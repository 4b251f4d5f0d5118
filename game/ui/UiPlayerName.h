#pragma once
// The name badge on the garage's screens: the player's name and the icon of
// the current bike; a tap opens the profile screen, which refreshes the
// badge when it closes.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UiPlayerName : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Text> _textName;
  engine::Ref<engine::Image> _bikeImg;  // may be absent

  void UpdateName();
  void OnPlayerNameSelect();

  void Start() override { UpdateName(); }
};
