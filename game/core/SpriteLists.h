#pragma once
// The icon and picture lists of the game, a component of the resource
// template "SpriteLists": one icon per bike and per rider (a type may appear
// more than once; readers say which entry wins) and the achievement pictures,
// each named after its achievement.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/core/eBike.h"
#include "game/core/eDriver.h"

struct sMotoImage {
  eBike type = eBike::Vespa;
  engine::SpritePtr image;
};

struct sCharacterImage {
  eDriver type = eDriver::DriverMale1;
  engine::SpritePtr image;
};

class SpriteLists : public engine::Component {
 public:
  // Authored.
  std::vector<sMotoImage> _bikeIcons;
  std::vector<sCharacterImage> _characterIcons;
  std::vector<engine::SpritePtr> _achievementsImages;

  const std::vector<sMotoImage>& BikeIcons() const { return _bikeIcons; }
  const std::vector<sCharacterImage>& CharacterIcons() const { return _characterIcons; }
  const std::vector<engine::SpritePtr>& AchievementsImages() const { return _achievementsImages; }
};
