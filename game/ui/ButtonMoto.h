#pragma once
// One page of the bike screen's list: the bike's icon and name; a tap
// brings its page to the centre, and the centred page's icon is larger.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/eBike.h"

class UiMotoSelection;

class ButtonMoto : public engine::MonoBehaviour {
 public:
  static constexpr float kBigScale = 1.25f;

  // ---- authored ----
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Image> _image;

  void createButton(const std::string& label, eBike bike, UiMotoSelection* screen, int index,
                    engine::SpritePtr sprite);
  void pressButton();
  void scaleToBig();
  void scaleToSmall();

  eBike BikeType() const { return _bikeType; }
  int Index() const { return _index; }

 private:
  void ScaleImage(float scale);

  eBike _bikeType = eBike::Vespa;
  int _index = 0;
  engine::Ref<UiMotoSelection> _uiMotoSelection;
};
