#pragma once
// The generic popup: a title and a message in one of five layouts, and a
// yes/no answer. The caller opens it with GuiManager::AddGui("UiGenericPopUp")
// and sets it up with texts it has looked up:
//
//   auto* popup = gui->AddGui("UiGenericPopUp")->GetComponent<UIGenericPopUp>();
//   popup->SetProperties(ePopUpType::Desition, LanguageSettings::GetString("txtExitGame"),
//                        LanguageSettings::GetString("txtExitGameDescription"),
//                        [](bool yes) { ... });
//
// Accept answers true, the close button and the back key (while the popup is
// the front screen) answer false; the popup then removes itself directly, so
// no screen listener hears of it and the screens behind keep their depth.
// The waiting layout shows a turning wheel and ignores the back key.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ePopUpType.h"

class UIGenericPopUp : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> description;
  engine::Ref<engine::GameObject> notification;
  engine::Ref<engine::GameObject> desition;
  engine::Ref<engine::GameObject> warning;
  engine::Ref<engine::GameObject> positive;
  engine::Ref<engine::GameObject> btn_close;
  engine::Ref<engine::Image> loadingWheel;

  // An empty callback keeps the one already held.
  void SetProperties(ePopUpType _popUpType, const std::string& _title, const std::string& _description,
                     std::function<void(bool)> _callback = {});
  void Accept();
  void goBack();

  void Update() override;

 private:
  void Answer(bool yes);

  std::function<void(bool)> callback;
  bool _answered = false;  // a double tap answers once
};
