/*
 * Runs a rating prompt that begins as either a star form or a store invitation. Start picks the
 * form through FormSwitch, and a star tap stores the value from which pressStarsRate later chooses
 * the next panel. The store, later and close buttons and the Escape key all end in Close, which
 * acts once per prompt.
 */
#include "game/ads/UiRate.h"

#include <string>

#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/services/WyqAnalyticsController.h"
#include "game/ui/GuiManager.h"

using namespace engine;

namespace {

void Show(const Ref<GameObject>& object, bool on) {
  if (GameObject* go = object.get()) go->SetActive(on);
}

void ButtonPress(const std::string& name) {
  if (WyqAnalyticsController* analytics = WyqAnalyticsController::Instance()) analytics->ButtonPress(name);
}

Routine OpenRateLater() {
  co_await WaitForSeconds(UiRate::kOpenDelaySeconds);
  if (GuiManager* gui = GuiManager::Instance()) gui->AddGui("UiRate");
}

}  // namespace

int UiRate::FormSwitch() {
  Main* main = Main::Instance();
  if (main && main->DebugTools()) return PlayerPrefs::GetInt(kDebugStarsPref, 0);
  return QzoWrapper::Instance().GetIntProperty(RemotePropertyKeys::kEnableRate, kDefaultEnableRate);
}

void UiRate::Start() {
  Show(_btnAcceptRate, false);
  Show(_thankYouContainer, false);
  const bool stars = FormSwitch() == 1;
  Show(_starsRateContainer, stars);
  Show(_goPlayStoreContainer, !stars);
}

void UiRate::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  GuiManager* gui = GuiManager::Instance();
  // Only the front window answers Escape, so one key press does not also close a prompt lying
  // under another window.
  if (gui && gui->getIsFrontGui(gameObject())) pressClose();
}

void UiRate::pressStar(int stars) {
  _rateValue = stars;
  // The index counts from zero: pressStar(3) lights entries 0, 1 and 2 and darkens the rest, so a
  // lower second choice also takes effect.
  for (size_t i = 0; i < _goldStars.size(); ++i) Show(_goldStars[i], static_cast<int>(i) < stars);
  Show(_btnAcceptRate, true);
  ButtonPress("pressStar" + std::to_string(stars));
}

void UiRate::pressStarsRate() {
  Show(_starsRateContainer, false);
  // A 4 leads to the store panel and leaves the prompt unanswered until pressRate; a 3 is thanked
  // and marked as answered here.
  if (_rateValue > 3) {
    Show(_goPlayStoreContainer, true);
  } else {
    Show(_thankYouContainer, true);
    Configuration::Instance().PushRate().setIsRatePushed();
  }
  ButtonPress("pressStarsRate" + std::to_string(_rateValue));
}

void UiRate::pressRate() {
  // Close has the same check, but the store call and the mark come before it, so a repeated tap
  // must be stopped here.
  if (_closed) return;
  QzoWrapper::Instance().Rate(
      QzoWrapper::Instance().GetStringProperty(RemotePropertyKeys::kMarketUrl, RemotePropertyKeys::GameStorePage()));
  Configuration::Instance().PushRate().setIsRatePushed();
  Close("pressRate");
}

void UiRate::pressLater() { Close("pressLater"); }

void UiRate::pressClose() { Close("pressClose"); }

void UiRate::Close(const char* button) {
  if (_closed) return;
  _closed = true;
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
  ButtonPress(button);
}

bool UiRate::OpenAfterRaceIfDue(MonoBehaviour& screen) {
  PushRateConfiguration& rate = Configuration::Instance().PushRate();
  if (!rate.getCanShowRate()) return false;
  rate.setRatedInSession(true);
  screen.StartCoroutine(OpenRateLater());
  return true;
}
