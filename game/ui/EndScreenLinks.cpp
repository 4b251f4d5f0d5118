#include "game/ui/EndScreenLinks.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebResponse.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/race/GhostBike.h"
#include "game/race/GhostBikeManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/WyqAnalyticsController.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UIGenericPopUp.h"
#include "game/ui/UISoundController.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/LanguageUtils.h"

using namespace engine;

namespace {

GhostBikeManager* Ghosts() {
  Main* main = Main::Instance();
  return main ? main->GhostBikeManager() : nullptr;
}

EndScreenLinks Defaults() {
  EndScreenLinks links;
  links.SendChallenge = [] { return Ghosts() && Ghosts()->SendChallenge(); };
  links.PlayChallenge = [] { return Ghosts() && Ghosts()->PlayChallenge(); };
  links.PlayChallengeLocal = [] { return Ghosts() && Ghosts()->PlayChallengeLocal(); };
  links.PlayerBestTime = [](eBikeCategory category) { return Ghosts() ? Ghosts()->GetPlayerBestTime(category) : 0.0f; };
  links.NewQuickmatchGhosts = [](int count, eBikeCategory level) -> std::optional<EndScreenLinks::QuickmatchGhost> {
    GhostBikeManager* ghosts = Ghosts();
    if (!ghosts) {
      Debug::LogWarning("EndScreenLinks: no ghost manager to draw quick-match ghosts from");
      return std::nullopt;
    }
    ghosts->SetNoChallenge();
    const std::vector<GhostBike>& drawn = ghosts->GetGhostBikes(count, level);
    if (drawn.empty()) return std::nullopt;
    return EndScreenLinks::QuickmatchGhost{drawn.front().PlayerName(), drawn.front().Weather(), drawn.front().Night()};
  };
  // A played challenge is answered with a challenge back to its sender.
  links.SendChallengeBack = [] {
    GhostBikeManager* ghosts = Ghosts();
    if (!ghosts || !ghosts->Challenge() || !ghosts->Challenge()->Player1) return false;
    ghosts->SetSendChallenge(ghosts->Challenge()->Player1->PlayerIdCollection.FacebookId(), ghosts->IsRandomPlayer());
    return true;
  };
  // The probe page answers on the network thread; the answer is handed
  // back on the main thread, at the start of a later frame.
  links.InternetCheck = [](std::function<void(bool)> answer) {
    auto once = std::make_shared<std::function<void(bool)>>(std::move(answer));
    Configuration::InternetProbeRequest().Send([once](const WebResponse& response) {
      if (*once) std::exchange(*once, {})(response.ok());
    });
  };
  links.PlayScrollSound = [] {
    if (UISoundController* sounds = UISoundController::Instance()) sounds->playScrollSound();
  };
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
