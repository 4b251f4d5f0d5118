#pragma once
// The paint picker of the bike screen: one colour button per paint of the
// bike on show, a marker on the colour the bike wears and one on the colour
// previewed, and a buy button with its price while the preview differs
// from the worn colour. Picking a colour only previews it on the model.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "game/ui/ButtonColor.h"

class UiMotoSelection;

class UiMotoColors : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  std::vector<engine::Ref<ButtonColor>> _buttons;
  engine::Ref<engine::Image> _imageColorSelected;  // on the previewed button
  engine::Ref<engine::Image> _imageColorBuyed;     // on the worn colour's button
  engine::Ref<engine::GameObject> _btnBuy;
  engine::Ref<engine::GameObject> _txtPrice;

  // Button i shows colour i; the buttons beyond the list hide.
  void setColorButtons(const std::vector<engine::Color>& colors);
  // Marks the worn colour (the first button when none shows it) and puts
  // it on the model.
  void selectButton(const engine::Color& color);
  // The player picked a colour button: a preview.
  void selectButton(ButtonColor* button);
  // Buys the previewed colour.
  void buyPaint();
  // Hides the buy button and its price.
  void buyPaintAttend();

  ButtonColor* ButtonSelected() const { return _buttonSelected.get(); }

  void Start() override;

 private:
  UiMotoSelection* Screen();
  void ShowBuy(bool shown);
  void MarkersDiffer();

  engine::Ref<ButtonColor> _buttonSelected;
  engine::Ref<UiMotoSelection> _uiMotoSelection;
};
