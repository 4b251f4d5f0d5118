#pragma once
// A tips panel: shows one tip of its list. Every panel opened within 5 s of
// the last draw shows the same tip (the index and the draw time are kept by
// the screen manager); later, a new one is drawn.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/localisation/StringLanguageSettings.h"

class UiTips : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<StringLanguageSettings> _textTip;
  std::vector<std::string> _tipList;  // text keys

  // Closes the panel through the screen manager.
  void Close();

  void Start() override;

  static constexpr float kSameTipSeconds = 5.0f;
};
