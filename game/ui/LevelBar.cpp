/*
 * Turns a bike's stat values into bar widths and a score out of 10. The full width measured in
 * Start is the base of each later setLevel.
 */
#include "game/ui/LevelBar.h"

#include "engine/ui/RectTransform.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/LanguageUtils.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

void LevelBar::Start() {
  // Must be measured before setLevel resizes this same image.
  if (Image* level = _imgLevel.get()) width = level->rectTransform()->rect().width;
}

void LevelBar::SetWidth(Image* image, float w) {
  if (image) image->rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w);
}

void LevelBar::setLevel(float pCarLevel, float pMaxCarLevel, float pNextLevel, float pMaxLevelStat) {
  // A zero maximum would divide by zero: the bars stay empty.
  const bool scaled = pMaxCarLevel > 0.0f && pMaxLevelStat > 0.0f;
  // With a width of 200, a bike maximum of 60 and a scale of 100, this is 120. A current value of
  // 30 then gives a bar of 60, a next value of 40 one of 80, and the label reads 3.0.
  const float w = scaled ? width * pMaxCarLevel / pMaxLevelStat : 0.0f;
  SetWidth(_imgLevel.get(), scaled ? w * pCarLevel / pMaxCarLevel : 0.0f);
  SetWidth(_imgNextLevel.get(), scaled ? w * pNextLevel / pMaxCarLevel : 0.0f);
  SetWidth(_imgMaxLevel.get(), w);
  const float value = scaled ? pCarLevel / pMaxLevelStat * 10.0f : 0.0f;
  if (StringLanguageSettings* text = _text.get())
    text->SetAttribute({LanguageUtils::ConvertNumberToCurrency(value, LanguageSettings::currenLanguage(), "N1")});
}
