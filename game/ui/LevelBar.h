#pragma once
// A stat bar of the bike screen: three bars drawn over each other on one
// common scale (the best value over all bikes), the bike's maximum, its
// next level and its current level, and the value out of 10 written into a
// localised label with one placeholder ("{0}").
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class StringLanguageSettings;

class LevelBar : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Image> _imgLevel;
  engine::Ref<engine::Image> _imgNextLevel;
  engine::Ref<engine::Image> _imgMaxLevel;
  engine::Ref<StringLanguageSettings> _text;
  float _minLevel = 0.0f;
  float _maxLevel = 0.0f;

  float MinLevel() const { return _minLevel; }
  float MaxLevel() const { return _maxLevel; }
  // The full width of the level bar, taken when first enabled.
  float width = 0.0f;

  // Sizes the bars for a bike whose value is `pCarLevel` out of its own
  // top `pMaxCarLevel`, `pNextLevel` one level up, on the scale of
  // `pMaxLevelStat`. A maximum of 0 shows empty bars and 0.
  void setLevel(float pCarLevel, float pMaxCarLevel, float pNextLevel, float pMaxLevelStat);

  void Start() override;

 private:
  static void SetWidth(engine::Image* image, float w);
};
