#pragma once
// The waiting overlay "UiWaiting": a title and a turning wheel while the
// game waits on the network or the cloud. It has no back action; its opener
// closes it with GuiManager::DestroyGui("UiWaiting").
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIWaiting : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Image> loadingWheel;

  void SetProperties(const std::string& _title);

  void Update() override;
};
