/*
 * Turns the pointer, selection and interactability flags into one visual state and paints it on
 * the target graphic. The handlers change a flag and call evaluateAndTransition, which derives the
 * state and calls applyState when it differs from the last one shown. shownValid_ says whether
 * that remembered state still counts; setters that alter how a state looks clear it first, since
 * the state itself may be unchanged. Update repeats the check, so a change in a canvas group shows
 * without a call to this class.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

// The pointer and selection flags and the shown state are left out, so they start from their
// defaults and the copy paints itself on its first evaluation.
Selectable::Selectable(const Selectable& other)
    : MonoBehaviour(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      IPointerEnterHandler(other),
      IPointerExitHandler(other),
      ISelectHandler(other),
      IDeselectHandler(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      targetGraphic_(other.targetGraphic_),
      colors_(other.colors_),
      spriteState_(other.spriteState_) {}

void Selectable::setInteractable(bool on) {
  interactable_ = on;
  evaluateAndTransition();
}

bool Selectable::IsInteractable() const {
  return interactable_ && gameObject() && CanvasGroup::GroupsAllowInteraction(gameObject());
}

void Selectable::setTransition(Transition t) {
  transition_ = t;
  shownValid_ = false;
  evaluateAndTransition();
}

Graphic* Selectable::targetGraphic() const {
  // The fallback is looked up on each call and not stored, so a Graphic added later is still
  // found.
  if (Graphic* g = targetGraphic_.get()) return g;
  return gameObject() ? GetComponent<Graphic>() : nullptr;
}

void Selectable::setTargetGraphic(Graphic* g) {
  targetGraphic_ = g;
  shownValid_ = false;
  evaluateAndTransition();
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic()); }

void Selectable::setImage(Image* image) { setTargetGraphic(image); }

void Selectable::setColors(const ColorBlock& c) {
  colors_ = c;
  shownValid_ = false;
  evaluateAndTransition();
}

void Selectable::setSpriteState(const SpriteState& s) {
  spriteState_ = s;
  shownValid_ = false;
  evaluateAndTransition();
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  // The order of the tests is the priority: a selected control under the pointer shows Selected,
  // not Highlighted, and a disabled one shows Disabled even while pressed.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (gameObject()) EventSystem::current().SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) Select();
  // Set even when the control isn't interactable: Disabled outranks it, and if interaction is
  // allowed before the release, the control shows Pressed.
  pointerDown_ = true;
  evaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  evaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  evaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  evaluateAndTransition();
}

void Selectable::OnSelect() {
  hasSelection_ = true;
  evaluateAndTransition();
}

void Selectable::OnDeselect() {
  hasSelection_ = false;
  evaluateAndTransition();
}

void Selectable::OnEnable() {
  shownValid_ = false;
  evaluateAndTransition();
}

void Selectable::OnDisable() {
  // Cleared so the control doesn't come back pressed or highlighted. Normal is then applied
  // directly, because currentSelectionState could still answer Disabled.
  pointerDown_ = pointerInside_ = hasSelection_ = false;
  applyState(SelectionState::Normal);
  shownValid_ = false;
}

void Selectable::Update() { evaluateAndTransition(); }

void Selectable::evaluateAndTransition() {
  if (!gameObject()) return;
  SelectionState s = currentSelectionState();
  if (shownValid_ && s == shown_) return;
  applyState(s);
  shown_ = s;
  shownValid_ = true;
}

void Selectable::applyState(SelectionState state) {
  Graphic* g = targetGraphic();
  if (!g) return;
  switch (transition_) {
    case Transition::None:
      break;
    case Transition::ColorTint: {
      Color c = colors_.normalColor;
      switch (state) {
        case SelectionState::Normal: c = colors_.normalColor; break;
        case SelectionState::Highlighted: c = colors_.highlightedColor; break;
        case SelectionState::Pressed: c = colors_.pressedColor; break;
        case SelectionState::Selected: c = colors_.selectedColor; break;
        case SelectionState::Disabled: c = colors_.disabledColor; break;
      }
      const float m = colors_.colorMultiplier;
      // The multiplier scales alpha too: 0.5 turns opaque white into (0.5, 0.5, 0.5, 0.5).
      g->setTint({c.r * m, c.g * m, c.b * m, c.a * m});
      break;
    }
    case Transition::SpriteSwap: {
      Image* img = dynamic_cast<Image*>(g);
      if (!img) break;
      SpritePtr s;
      switch (state) {
        // Normal hands over a null sprite, as does a state with none assigned.
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: s = spriteState_.highlightedSprite; break;
        case SelectionState::Pressed: s = spriteState_.pressedSprite; break;
        case SelectionState::Selected: s = spriteState_.selectedSprite; break;
        case SelectionState::Disabled: s = spriteState_.disabledSprite; break;
      }
      img->setOverrideSprite(std::move(s));
      break;
    }
  }
}

}  // namespace engine
