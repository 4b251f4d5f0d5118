#pragma once
// The finish banner "UiFinishGame": says how a run or race ended (wrecked,
// time is up, race finished, won or lost, story level completed or failed)
// before the revive offer or the game-over screen replaces it. A crash
// shows the cracked glass and a glow that fades out at one unit of alpha
// per second. It has no buttons.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class StringLanguageSettings;

class UiFinishGame : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<StringLanguageSettings> _text;
  engine::Ref<engine::GameObject> _glass;  // shown after a crash
  engine::Ref<engine::Image> _glow;        // shown after a crash, fading out

  // The key the banner shows ("" before it started).
  const std::string& Key() const { return _key; }

  void Start() override;
  void Update() override;

 private:
  std::string _key;
  bool _fading = false;
};
