#pragma once
// One day of the daily gift screen's row: the day caption, the picture (a
// coin pile with its amount, or the bike or rider the fifth day gives) and
// the frame. Days already given are dimmed to a quarter, today is framed
// as active, coloured yellow and animated, coming days are framed as
// inactive.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class StringLanguageSettings;

class UiDailyGift_Item : public engine::MonoBehaviour {
 public:
  // Today's caption colour.
  static constexpr engine::Color kTodayColor = engine::Color::yellow();  // (1, 0.9215686, 0.01568628)
  static constexpr float kGivenAlpha = 0.25f;

  // ---- authored ----
  engine::Ref<StringLanguageSettings> _textDay;    // localised, with the day number as {0}
  engine::Ref<StringLanguageSettings> _textCoins;  // "x" and the amount
  engine::Ref<engine::Image> _imgCoins;
  engine::Ref<engine::Image> _imgBike;
  engine::Ref<engine::GameObject> _imgActive;
  engine::Ref<engine::GameObject> _imgInactive;

  void SetValues(int day, int coins, engine::SpritePtr picture, bool active, bool given, bool isBike);
  static engine::Color SetMidAlpha(engine::Color colour);
  // One frame later, `text` takes `colour`.
  engine::Routine SetTextColors(engine::Ref<engine::Text> text, engine::Color colour);

 private:
  engine::Routine iHighlight();
};
