/*
 * Shows the picture for the control type in use, after asking for that type if the player has not
 * yet chosen. The tutorial opens the choice screen and waits for its callback; the choice stores
 * the type at each tap, so the tutorial reads the final one when the choice closes. Both screens
 * close once, by button or back key.
 */
#include "game/ui/UiTutorialControls.h"

#include "engine/input/Input.h"
#include "game/core/Configuration.h"
#include "game/ui/GuiManager.h"
#include "game/ui/MenuScreenActions.h"
#include "game/ui/UiControlSelection.h"

using namespace engine;

namespace {

void Show(const Ref<GameObject>& go, bool shown) {
  if (GameObject* g = go.get()) g->SetActive(shown);
}

bool BackKeyFor(const GameObject* screen) {
  GuiManager* gui = GuiManager::Instance();
  // Only the front screen answers the key, so the tutorial ignores it while the choice lies over
  // it.
  return Input::GetKeyDown(KeyCode::Escape) && gui && gui->getIsFrontGui(screen);
}

// Runs a one-shot callback, cleared first so that it cannot run twice.
void RunOnce(std::function<void()>& callback) {
  if (!callback) return;
  // The local copy keeps the function alive while it runs, even if the screen that held it goes
  // away. A moved-from std::function has no defined content, hence the explicit null.
  std::function<void()> run = std::move(callback);
  callback = nullptr;
  run();
}

}  // namespace

// ---- the tutorial ----

void UiTutorialControls::Start() {
  Configuration& config = Configuration::Instance();
  // Marked as shown on opening, not on closing, so leaving early still counts.
  config.SetTutorialControlsShowed();
  if (config.GetControlSelectionShowed()) {
    setControls();
    return;
  }
  GuiManager* gui = GuiManager::Instance();
  GameObject* choice = gui ? gui->AddGui("UiControlSelection") : nullptr;
  UiControlSelection* selection = choice ? choice->GetComponent<UiControlSelection>() : nullptr;
  if (!selection) {
    setControls();  // without the choice, the stored type
    return;
  }
  // The Ref turns empty if the tutorial is destroyed first, and the callback then does nothing.
  Ref<UiTutorialControls> self(this);
  selection->_callback = [self] {
    if (UiTutorialControls* tutorial = self.get()) tutorial->setControls();
  };
}

void UiTutorialControls::setControls() {
  const eControls controls = Configuration::Instance().getControls();
  Show(_tilt, controls == eControls::Tilt);
  Show(_buttons, controls == eControls::Buttons);
}

void UiTutorialControls::Update() {
  if (!_closed && BackKeyFor(gameObject())) Close();
}

void UiTutorialControls::Close() {
  // The button and the back key may both arrive; the flag keeps the sound and callback to one run.
  if (_closed) return;
  _closed = true;
  menuscreen::ButtonSound();
  Destroy(gameObject());
  RunOnce(_callback);
}

// ---- the choice ----

void UiControlSelection::Start() { setImages(Configuration::Instance().getControls()); }

// Each option has an on and an off picture, and exactly one of the two is shown; a type that is
// neither leaves both options off.
void UiControlSelection::setImages(eControls controls) {
  Show(_imgButtonsOn, controls == eControls::Buttons);
  Show(_imgButtonsOff, controls != eControls::Buttons);
  Show(_imgTiltOn, controls == eControls::Tilt);
  Show(_imgTiltOff, controls != eControls::Tilt);
}

void UiControlSelection::SelectTilt() {
  Configuration::Instance().setControls(eControls::Tilt);
  setImages(eControls::Tilt);
}

void UiControlSelection::SelectButtons() {
  Configuration::Instance().setControls(eControls::Buttons);
  setImages(eControls::Buttons);
}

void UiControlSelection::Update() {
  if (!_closed && BackKeyFor(gameObject())) Close();
}

void UiControlSelection::Close() {
  if (_closed) return;
  _closed = true;
  menuscreen::ButtonSound();
  // Recorded only here, so a choice screen that never closes is offered again. It comes before the
  // callback, which can then rely on it.
  Configuration::Instance().SetControlSelectionShowed();
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
  RunOnce(_callback);
}
