#pragma once
// A rider list's handler of its page changes: the new page's button grows,
// the previous one shrinks and the rider is shown. Each list counts its own
// changes; the screen's sound flag is shared, so the lists stay silent
// until one of them changed page twice.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UiCharacterSelection;

class ScrollCharacter : public engine::MonoBehaviour {
 public:
  static constexpr float kBigScale = 1.2f;

  // ---- authored ----
  engine::Ref<UiCharacterSelection> _ucs;

  // The list's page notice: the sound rule, then showCurrent.
  void selectCharacter();
  // Marks the current page's button and shows its rider, without counting
  // as a page change (for a list that opens on the page it already shows).
  void showCurrent();

 private:
  engine::Ref<engine::GameObject> _actualButton;
  engine::Ref<engine::GameObject> _lastButton;
  int soundFilterCount = 0;
};
