#pragma once
// Base of the controls the player presses (buttons, toggles, sliders,
// dropdowns, input fields). It tracks the pointer and shows its state
// (normal, highlighted, pressed, selected, disabled) on its target graphic,
// by colour tint or by sprite swap. A control is interactable only while its
// own flag and every CanvasGroup above it allow it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;
class Image;

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
  Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
  Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
  Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
  float colorMultiplier = 1.0f;
};

struct SpriteState {
  SpritePtr highlightedSprite;
  SpritePtr pressedSprite;
  SpritePtr selectedSprite;
  SpritePtr disabledSprite;
};

class Selectable : public MonoBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  Selectable() = default;
  // Copies the settings, not the pointer state.
  Selectable(const Selectable& other);

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // Own flag and the canvas groups above.
  bool IsInteractable() const;
  bool IsActive() const { return isActiveAndEnabled(); }

  Transition transition() const { return transition_; }
  void setTransition(Transition t);
  // The graphic that shows the state; the Graphic on this object when unset.
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* g);
  // The target graphic as an image (sprite swaps need one), or nullptr.
  Image* image() const;
  void setImage(Image* image);
  const ColorBlock& colors() const { return colors_; }
  void setColors(const ColorBlock& c);
  const SpriteState& spriteState() const { return spriteState_; }
  void setSpriteState(const SpriteState& s);

  SelectionState currentSelectionState() const;
  // Makes this the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect() override;
  void OnDeselect() override;

  void OnEnable() override;
  void OnDisable() override;
  // Picks up interactability changes made through canvas groups.
  void Update() override;

 protected:
  // Shows the current state on the target graphic.
  void evaluateAndTransition();
  bool isPointerDown() const { return pointerDown_; }
  bool isPointerInside() const { return pointerInside_; }

 private:
  void applyState(SelectionState state);

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Ref<Graphic> targetGraphic_;
  ColorBlock colors_;
  SpriteState spriteState_;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  bool hasSelection_ = false;
  SelectionState shown_ = SelectionState::Normal;
  bool shownValid_ = false;
};

}  // namespace engine
