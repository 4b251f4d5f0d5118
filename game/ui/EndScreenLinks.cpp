#include "game/ui/EndScreenLinks.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebResponse.h"
#include "game/core/Configuration.h"
#include "game/services/FirebaseManager.h"
#include "game/services/WyqAnalyticsController.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UIGenericPopUp.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/LanguageUtils.h"

using namespace engine;

namespace {

EndScreenLinks Defaults() {
  EndScreenLinks links;
  links.SendChallenge = [] { return false; };
  links.PlayChallenge = [] { return false; };
  links.PlayChallengeLocal = [] { return false; };
  links.PlayerBestTime = [](eBikeCategory) { return 0.0f; };
  links.NewQuickmatchGhosts = [](int, eBikeCategory) -> std::optional<EndScreenLinks::QuickmatchGhost> {
    Debug::LogWarning("EndScreenLinks: no ghost manager to draw quick-match ghosts from");
    return std::nullopt;
  };
  links.SendChallengeBack = [] { return false; };
  // The probe page answers on the network thread; the answer is handed
  // back on the main thread, at the start of a later frame.
  links.InternetCheck = [](std::function<void(bool)> answer) {
    auto once = std::make_shared<std::function<void(bool)>>(std::move(answer));
    Configuration::InternetProbeRequest().Send([once](const WebResponse& response) {
      if (*once) std::exchange(*once, {})(response.ok());
    });
  };
  links.PlayScrollSound = [] {};
  return links;
}

}  // namespace

EndScreenLinks& EndScreenLinks::Current() {
  static EndScreenLinks links = Defaults();
  return links;
}

void EndScreenLinks::Reset() { Current() = Defaults(); }

namespace endscreens {

std::string Number(double value, std::string_view format) {
  return FormatNumber(value, format, LanguageUtils::CultureOf(LanguageSettings::currenLanguage()));
}

void ButtonPress(const std::string& name) {
  if (WyqAnalyticsController* analytics = WyqAnalyticsController::Instance()) analytics->ButtonPress(name);
}

void BackendEvent(const std::string& name) {
  if (FirebaseAnalyticsManager* backend = FirebaseManager::AnalyticsOrNull()) backend->SendEvent(name);
}

bool Popup(ePopUpType type, const char* titleKey, const char* textKey, std::function<void(bool)> closed) {
  GuiManager* gui = GuiManager::Instance();
  GameObject* object = gui ? gui->AddGui("UiGenericPopUp") : nullptr;
  UIGenericPopUp* popup = object ? object->GetComponent<UIGenericPopUp>() : nullptr;
  if (!popup) {
    // The flow goes on as if the player had closed it at once.
    Debug::LogError(std::string("End screens: the popup \"") + titleKey + "\" cannot be opened");
    if (closed) closed(false);
    return false;
  }
  popup->SetProperties(type, LanguageSettings::GetString(titleKey), LanguageSettings::GetString(textKey),
                       std::move(closed));
  return true;
}

}  // namespace endscreens
