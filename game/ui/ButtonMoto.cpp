/*
 * Links the bike buttons to the screen's list: a press scrolls to the button's page, and
 * selectMoto moves the enlarged icon to the current page and passes its bike to the screen.
 */
#include "game/ui/ButtonMoto.h"

#include "engine/core/Transform.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "game/ui/MenuScreenActions.h"
#include "game/ui/ScrollMoto.h"
#include "game/ui/UiMotoSelection.h"

using namespace engine;

void ButtonMoto::createButton(const std::string& label, eBike bike, UiMotoSelection* screen, int index,
                              SpritePtr sprite) {
  if (Text* text = _text.get()) text->setText(label);
  _bikeType = bike;
  _index = index;
  if (Image* image = _image.get(); image && sprite) image->setSprite(sprite);
  _uiMotoSelection = screen;
}

void ButtonMoto::pressButton() {
  UiMotoSelection* screen = _uiMotoSelection.get();
  // The list is looked up through the screen at press time; if either is missing the press does
  // nothing.
  if (HorizontalScrollSnap* list = screen ? screen->_hsp.get() : nullptr) list->GoToScreen(_index);
}

void ButtonMoto::ScaleImage(float scale) {
  if (Image* image = _image.get()) image->transform()->setLocalScale({scale, scale, scale});
}

void ButtonMoto::scaleToBig() { ScaleImage(kBigScale); }

void ButtonMoto::scaleToSmall() { ScaleImage(1.0f); }

void ScrollMoto::selectMoto() {
  UiMotoSelection* screen = _ums.get();
  if (!screen) return;
  // The flag is raised after this check, so the first selection is silent.
  if (initialized) menuscreen::ScrollSound();
  initialized = true;
  // The old icon shrinks before the new one grows, so selecting the same page again leaves it
  // large.
  if (GameObject* last = _lastButton.get())
    if (ButtonMoto* button = last->GetComponent<ButtonMoto>()) button->scaleToSmall();
  HorizontalScrollSnap* list = screen->_hsp.get();
  _actualButton = list ? list->CurrentPageObject() : nullptr;
  ButtonMoto* button = _actualButton.get() ? _actualButton->GetComponent<ButtonMoto>() : nullptr;
  // Without a bike button on the page, the screen keeps its previous selection.
  if (!button) return;
  button->scaleToBig();
  _lastButton = _actualButton.get();
  screen->SelectMoto(button->BikeType());
}
