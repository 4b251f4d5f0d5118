/*
 * Keeps two markers over a set of colour buttons and passes the picked colour to the bike screen.
 * A worn colour moves both markers, a pressed button moves just the preview marker, and the buy
 * button and price follow from whether the two stand apart. setColorButtons has to run before a
 * worn colour is selected, because the match looks at shown buttons and their current colours.
 */
#include "game/ui/UiMotoColors.h"

#include "engine/core/Transform.h"
#include "game/ui/UiMotoSelection.h"

using namespace engine;

namespace {

// Compared with a squared distance, so it stands for about 1e-5 in colour. One 8-bit step in one
// channel, 1/255, squares to about 1.5e-5 and counts as different.
constexpr float kSameColour = 1e-10f;
constexpr float kSamePlace = 1e-5f;

bool SameColour(const Color& a, const Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < kSameColour;
}

void MoveTo(const Ref<Image>& marker, const Vector3& localPosition) {
  if (Image* m = marker.get()) m->transform()->setLocalPosition(localPosition);
}

// A missing marker reads as the origin, so with both missing the places are equal and the buy
// button stays hidden.
Vector3 PlaceOf(const Ref<Image>& marker) {
  const Image* m = marker.get();
  return m ? m->transform()->localPosition() : Vector3{};
}

}  // namespace

void UiMotoColors::Start() { Screen(); }

// Looks the parent up on first need, so calls that arrive before Start work too.
UiMotoSelection* UiMotoColors::Screen() {
  if (!_uiMotoSelection.get()) _uiMotoSelection = GetComponentInParent<UiMotoSelection>();
  return _uiMotoSelection.get();
}

void UiMotoColors::ShowBuy(bool shown) {
  if (GameObject* buy = _btnBuy.get()) buy->SetActive(shown);
  if (GameObject* price = _txtPrice.get()) price->SetActive(shown);
}

// The buy button shows while the two markers stand apart, compared on their
// whole positions, so a grid of swatches works as well as a row.
void UiMotoColors::MarkersDiffer() {
  const Vector3 d = PlaceOf(_imageColorSelected) - PlaceOf(_imageColorBuyed);
  ShowBuy(d.sqrMagnitude() >= kSamePlace * kSamePlace);
}

void UiMotoColors::setColorButtons(const std::vector<Color>& colors) {
  for (size_t i = 0; i < _buttons.size(); ++i) {
    ButtonColor* button = _buttons[i].get();
    if (!button) continue;
    const bool shown = i < colors.size();
    button->gameObject()->SetActive(shown);
    if (shown) button->setColor(colors[i]);
  }
}

void UiMotoColors::selectButton(const Color& color) {
  bool matched = false;
  for (const Ref<ButtonColor>& ref : _buttons) {
    ButtonColor* button = ref.get();
    // Hidden buttons are skipped because they may still hold the paint of an earlier bike.
    if (!button || !button->gameObject()->activeSelf() || !SameColour(button->PaintColor(), color)) continue;
    MoveTo(_imageColorSelected, button->transform()->localPosition());
    MoveTo(_imageColorBuyed, button->transform()->localPosition());
    _buttonSelected = button;
    ShowBuy(false);
    matched = true;
  }
  if (!matched && !_buttons.empty() && _buttons[0].get()) {
    MoveTo(_imageColorSelected, _buttons[0]->transform()->localPosition());
    MoveTo(_imageColorBuyed, PlaceOf(_imageColorSelected));
    _buttonSelected = _buttons[0].get();
  }
  MarkersDiffer();
  UiMotoSelection* screen = Screen();
  // In the fallback case the model gets the first button's paint, not the colour passed in.
  if (screen && _buttonSelected.get()) screen->changeColor(_buttonSelected->PaintColor());
}

void UiMotoColors::selectButton(ButtonColor* button) {
  if (!button) return;
  MoveTo(_imageColorSelected, button->transform()->localPosition());
  _buttonSelected = button;
  // Picking the worn colour again brings the markers together and withdraws the offer.
  MarkersDiffer();
  if (UiMotoSelection* screen = Screen()) screen->changeColor(button->PaintColor());
}

void UiMotoColors::buyPaint() {
  UiMotoSelection* screen = Screen();
  if (screen && _buttonSelected.get()) screen->goBuyPaintButtons(_buttonSelected->PaintColor());
}

void UiMotoColors::buyPaintAttend() { ShowBuy(false); }
