#pragma once
// One row of the achievements screen: the achievement's picture, localised
// name and description, its points and, once completed, a green
// "completed" with a tick over a half-faded row.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class StringLanguageSettings;

class AchievementContainer : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Image> _sprite;
  engine::Ref<engine::Image> _bg;
  engine::Ref<StringLanguageSettings> _name;
  engine::Ref<StringLanguageSettings> _description;
  engine::Ref<engine::Text> _points;
  engine::Ref<engine::GameObject> _tick;

  // `texture` may be none (the screen passes none).
  void setInformation(engine::SpritePtr texture, int points, const std::string& id);

  bool completed() const { return _completed; }

 private:
  bool _completed = false;
};
