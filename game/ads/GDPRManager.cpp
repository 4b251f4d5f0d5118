/*
 * Reads and writes the player's consent through QzoWrapper and runs the flow that withdraws it. A
 * yes on the popup leads to ClearUserData, whose callback runs OnRevoked, which stores the refusal
 * and then closes the app or changes the screen. No state is kept here, so every read of the flag
 * asks the wrapper again. ClearWebServiceData is a separate chain of sign-in, lookup and removal,
 * and answers its caller from whichever step ends it.
 */
#include "game/ads/GDPRManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "game/ads/QzoWrapper.h"
#include "game/core/Common.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/online/ChallengesWebService.h"
#include "game/services/FirebaseManager.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UIGenericPopUp.h"
#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

namespace {

// The Android quit plugin's class.
constexpr const char* kQuitHelperClass = "com.kyrel.quit.AN_QuitHelper";

}  // namespace

GDPRManager& GDPRManager::Instance() {
  static GDPRManager g_instance;
  return g_instance;
}

bool GDPRManager::GetIsConsentAccepted() { return QzoWrapper::Instance().isConsentAccepted(); }

void GDPRManager::SaveConsentAccepted(bool value) { QzoWrapper::Instance().saveConsentAccepted(value); }

void GDPRManager::ShowConsentPromp() {
  // Each lookup hands a null on to the next, so a missing manager, screen or component ends in the
  // one check below.
  GuiManager* gui = GuiManager::Instance();
  GameObject* screen = gui ? gui->AddGui("UiGDPRConcent") : nullptr;
  UIGenericPopUp* popup = screen ? screen->GetComponent<UIGenericPopUp>() : nullptr;
  if (!popup) {
    Debug::LogError("GDPRManager.ShowConsentPromp: the consent popup \"UiGDPRConcent\" could not be opened");
    return;
  }
  // The instance is a function-local static, so the `this` kept by the popup's answer stays valid
  // until the program ends.
  popup->SetProperties(ePopUpType::Desition, LanguageSettings::GetString("txtRevokeConsent"),
                       LanguageSettings::GetString("txtRevokeDesc"), [this](bool revoke) {
                         if (!revoke) {
                           Debug::Log("UiGDPRConcent NO Revoked");
                           return;
                         }
                         if (GuiManager* manager = GuiManager::Instance()) manager->AddGui("UILoading");
                         // ClearUserData calls back before it returns, so OnRevoked runs within
                         // this same answer.
                         ClearUserData([this] { OnRevoked(); });
                       });
}

void GDPRManager::ClearUserData(const std::function<void()>& callback) {
  Configuration::Instance().SetPlayerName(Common::MultiplayerNoName);
  // A service that does not exist is skipped and does not hold back the callback.
  if (FirebaseManager* backend = FirebaseManager::Instance()) backend->Disable();
  if (GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance()) games->SingOut();
  if (callback) callback();
}

void GDPRManager::ClearWebServiceData(const std::string& fbid, std::function<void(bool)> callback) {
  // Taken by copy into the later callbacks, because they may run after this method has returned;
  // an empty `callback` is tolerated on each path.
  auto answer = [callback](bool cleared) {
    if (callback) callback(cleared);
  };
  if (Configuration::Instance().GetLocalQzoPlayerId().empty() || fbid.empty()) {
    answer(true);
    return;
  }
  Main* main = Main::Instance();
  ::ChallengesWebService* service = main ? main->ChallengesWebService() : nullptr;
  if (!service) {
    Debug::LogError("GDPRManager.ClearWebServiceData: no challenge facade; the web-service data stays");
    answer(false);
    return;
  }
  // The callbacks hold this Ref, not the raw pointer, and ask it again at each step: a facade that
  // is gone by then answers false.
  Ref<::ChallengesWebService> facade(service);
  service->Authenticate(fbid, [facade, fbid, answer](bool authenticated) {
    ::ChallengesWebService* s = facade.get();
    if (!authenticated || !s) {
      Debug::LogError("GDPRManager.ClearWebServiceData: the sign-in failed; the web-service data stays");
      answer(false);
      return;
    }
    s->GetPlayerByFacebookId(fbid, [facade, answer](std::shared_ptr<::ChallengesWebService::PlayerSocial> player) {
      ::ChallengesWebService* s2 = facade.get();
      if (!s2) {
        answer(false);
        return;
      }
      s2->RemovePlayerData(player, answer);
    });
  });
}

void GDPRManager::OnRevoked() {
  Debug::Log("UiGDPRConcent Revoked");
  QzoWrapper::Instance().saveConsentAccepted(false);
  Main* main = Main::Instance();
  if (main && main->DebugTools()) {
    // The return keeps the menu change below from running once the app has been told to exit.
    AndroidJavaClass(kQuitHelperClass).CallStatic<AndroidJavaObject>("Instance").Call("AN_Exit");
    return;
  }
  // Nothing is left to wait for: the overlay goes and the player is back on
  // the main menu, now as a guest. (ChangeGui closes every screen, the
  // overlay with them.)
  if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("UiPlay");
}
