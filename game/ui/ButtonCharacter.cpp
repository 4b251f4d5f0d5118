/*
 * Links the rider buttons to their scrolling list: a press scrolls the list to the button's page,
 * and ScrollCharacter enlarges the current page and has the screen show its rider.
 */
#include "game/ui/ButtonCharacter.h"

#include "engine/core/Transform.h"
#include "game/ui/MenuScreenActions.h"
#include "game/ui/ScrollCharacter.h"
#include "game/ui/UiCharacterSelection.h"

using namespace engine;

void ButtonCharacter::createButton(eDriver rider, HorizontalScrollSnap* list, int index, SpritePtr sprite) {
  _characterType = rider;
  _index = index;
  if (Image* image = _image.get(); image && sprite) image->setSprite(sprite);
  _hsp = list;
}

void ButtonCharacter::pressButton() {
  if (HorizontalScrollSnap* list = _hsp.get()) list->GoToScreen(_index);
}

void ScrollCharacter::selectCharacter() {
  UiCharacterSelection* screen = _ucs.get();
  if (!screen) return;
  if (screen->soundInitialized) menuscreen::ScrollSound();
  // Counted after the sound check, so the call that brings the count to 2 does not itself unlock
  // its own sound; later calls are heard.
  if (++soundFilterCount == 2) screen->soundInitialized = true;
  showCurrent();
}

void ScrollCharacter::showCurrent() {
  UiCharacterSelection* screen = _ucs.get();
  if (!screen) return;
  // Shrinking comes before enlarging, so a page that is both last and current ends up large.
  if (GameObject* last = _lastButton.get()) last->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  auto* list = GetComponent<HorizontalScrollSnap>();
  _actualButton = list ? list->CurrentPageObject() : nullptr;
  GameObject* current = _actualButton.get();
  if (!current) return;
  current->transform()->setLocalScale({kBigScale, kBigScale, kBigScale});
  _lastButton = current;
  if (ButtonCharacter* button = current->GetComponent<ButtonCharacter>())
    screen->instantiateCharacter(button->CharacterType());
}
