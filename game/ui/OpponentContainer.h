#pragma once
// One player card of the quick-match lobby: searching until its time is up,
// then filled in with the player's or a ghost's name, score, country, flag,
// bike and rider, and shown for good.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/eBike.h"
#include "game/core/eDriver.h"

class OpponentContainer : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Text> _name;
  engine::Ref<engine::Text> _score;
  engine::Ref<engine::Text> _country;
  engine::Ref<engine::Image> _character;
  engine::Ref<engine::Image> _bike;
  engine::Ref<engine::Image> _flag;
  engine::Ref<engine::GameObject> _emptyContainer;
  engine::Ref<engine::GameObject> _playerContainer;  // its image is the card's background
  engine::SpritePtr _playerBackground;
  engine::SpritePtr _opponentBackground;

  void SetInfo(const std::string& name, float score, const std::string& countryCode, eBike bike, eDriver character,
               bool isPlayer, float timeToWait);

  bool infoShown() const { return _infoShown; }
  float timeToWait() const { return _timeToWait; }
  bool isPlayer() const { return _isPlayer; }

  void Start() override;
  void Update() override;

 private:
  bool _infoShown = false;
  float _timeToWait = 0.0f;
  float _waitedTime = 0.0f;
  bool _isPlayer = false;
};
