#pragma once
// One page of a rider list: the rider's icon; a tap brings its page to the
// centre of its list.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "game/core/eDriver.h"

class ButtonCharacter : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Image> _image;

  void createButton(eDriver rider, engine::HorizontalScrollSnap* list, int index, engine::SpritePtr sprite);
  void pressButton();

  eDriver CharacterType() const { return _characterType; }
  int Index() const { return _index; }

 private:
  eDriver _characterType = eDriver::DriverMale1;
  int _index = 0;
  engine::Ref<engine::HorizontalScrollSnap> _hsp;
};
