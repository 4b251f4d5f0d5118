#pragma once
// The loading overlay "UiLoading": a loading text and a tips panel, both
// hidden until the texts are loaded. While `ShowAds` is set the tips panel
// stays hidden (the space is kept for an advert); SetTips clears it, as the
// race load does.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class UILoading : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::GameObject> _tips;
  engine::Ref<engine::Text> loadingText;
  bool ShowAds = true;

  void SetTips();

  void Start() override;

 private:
  engine::Routine iWaitForTexts();
  void ShowContent();

  bool _textsReady = false;
};
