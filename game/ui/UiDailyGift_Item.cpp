/*
 * Sets up one day's item in a single SetValues call: picture and amount, caption, frame, then the
 * look of a given day or of today. Text colours go through coroutines that wait a frame, so that
 * they come after the language components' own writing.
 */
#include "game/ui/UiDailyGift_Item.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/LanguageUtils.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace {

void Show(const Ref<GameObject>& go, bool on) {
  if (GameObject* o = go.get()) o->SetActive(on);
}

template <class T>
void Show(const Ref<T>& component, bool on) {
  if (T* c = component.get()) c->gameObject()->SetActive(on);
}

}  // namespace

void UiDailyGift_Item::SetValues(int day, int coins, SpritePtr picture, bool active, bool given, bool isBike) {
  Show(_imgBike, isBike);
  Show(_imgCoins, !isBike);
  Show(_textCoins, !isBike);
  if (isBike) {
    if (Image* bike = _imgBike.get()) bike->setSprite(std::move(picture));
  } else {
    if (Image* pile = _imgCoins.get()) pile->setSprite(std::move(picture));
    if (StringLanguageSettings* amount = _textCoins.get())
      amount->SetText("x" + LanguageUtils::ConvertNumberToCurrency(coins, LanguageSettings::currenLanguage()));
  }
  if (StringLanguageSettings* caption = _textDay.get()) caption->SetAttribute({day});

  // Given days keep the active frame and differ from today by their dimming.
  Show(_imgActive, active || given);
  Show(_imgInactive, !(active || given));

  // Given is tested first, so a day flagged as both is dimmed and not highlighted.
  if (given) {
    for (Image* image : GetComponentsInChildren<Image>(true)) image->setColor(SetMidAlpha(image->color()));
    // The texts a frame later, once their language component has written them.
    for (Text* text : GetComponentsInChildren<Text>(true))
      StartCoroutine(SetTextColors(Ref<Text>(text), SetMidAlpha(text->color())));
  } else if (active) {
    StartCoroutine(iHighlight());
  }
}

// Replaces the alpha, it does not scale it: 1.0 and 0.6 both become 0.25.
Color UiDailyGift_Item::SetMidAlpha(Color colour) {
  colour.a = kGivenAlpha;
  return colour;
}

// The parameters are taken by value because the coroutine goes on after the caller's temporaries
// are gone.
Routine UiDailyGift_Item::SetTextColors(Ref<Text> text, Color colour) {
  co_await NextFrame();
  if (Text* t = text.get()) t->setColor(colour);
}

Routine UiDailyGift_Item::iHighlight() {
  co_await NextFrame();
  if (StringLanguageSettings* caption = _textDay.get())
    if (auto* text = caption->GetComponent<Text>()) text->setColor(kTodayColor);
  if (auto* animator = GetComponent<Animator>()) animator->setEnabled(true);
}
