#pragma once
// The floating marker over one opponent of a race: the rider's name with a
// flag (or the challenging friend's picture) while the opponent is near,
// shrinking with distance, a small basic look once it is far ahead, and a
// story look in story levels. It follows the opponent on screen, smoothed,
// and hides while the opponent is behind the player.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class EnemyInfo : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::GameObject> _detailedView;
  engine::Ref<engine::GameObject> _basicView;
  engine::Ref<engine::GameObject> _StoryModeView;
  float _viewDistance = 120.0f;  // metres: beyond it only the basic look shows
  float _scaleDistance = 20.0f;  // metres: nearer, the detailed look is full size
  engine::Ref<engine::Image> _flag;
  engine::Ref<engine::Image> _distantPos;
  engine::Ref<engine::Text> _name;

  void Init(engine::GameObject* opponent);
  void SetName(const std::string& name);
  // A missing picture shows the "default" flag.
  void SetAvatar(engine::SpritePtr avatar);
  void SetCountry(const std::string& code);

  // Where the marker stood last frame (screen pixels, z the distance in
  // front of the camera); zero until the first placement.
  engine::Vector3 LastScreenPosition() const { return _lastScreendpos; }

  void Update() override;

 private:
  static void Show(const engine::Ref<engine::GameObject>& view, bool shown);
  static bool Shown(const engine::Ref<engine::GameObject>& view);

  engine::Ref<engine::GameObject> _playerBike;
  engine::Ref<engine::GameObject> _oponentBike;
  engine::Ref<engine::Camera> cam;
  engine::Vector3 _lastScreendpos = engine::Vector3::zero();
  bool _storyMode = false;
};
