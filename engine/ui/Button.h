#pragma once
// A pressable button: onClick runs when a press is released over it while it
// is active and interactable. A press that turns into a drag (a scroll view
// taking it) does not click.
#include <utility>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Button() = default;
  Button(const Button&) = default;

  UiEvent<> onClick;

  // Binds a handler with one fixed argument (a name, an index, a flag, an
  // enum or an object): Bind(open, std::string("UiStore")) runs
  // open("UiStore") on each click. Answers the listener id.
  template <class F, class A> int Bind(F fn, A arg) {
    return onClick.AddListener([fn = std::move(fn), arg = std::move(arg)] { fn(arg); });
  }

  // Runs onClick as a release over the button would (when active and
  // interactable).
  void Press();

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
