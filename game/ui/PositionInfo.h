#pragma once
// A results row that shows placeholders ("-------------", the neutral flag,
// "--") and reveals its participant once its delay has passed. The name
// that equals the player's is highlighted.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PositionInfo : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Text> _name;
  engine::Ref<engine::Text> _time;  // may be empty
  engine::Ref<engine::Image> _flag;
  engine::Ref<engine::GameObject> _playerGlow;

  void SetInfo(engine::SpritePtr flag, const std::string& name, float time, float timeToWait);
  void ShowInfo(engine::SpritePtr flag, const std::string& name, float time);

  bool infoShown() const { return _infoShown; }

  void Update() override;

 private:
  bool _infoShown = false;
  bool _waiting = false;  // SetInfo has been called
  float _timeToWait = 0.0f;
  float _waitedTime = 0.0f;
  std::string _playerName;
  engine::SpritePtr _playerFlag;
  float _playerTime = 0.0f;
};
