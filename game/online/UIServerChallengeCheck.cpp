/*
 * Runs a request to the web service and a timer side by side, and turns the outcome into one yes
 * or no for the caller. CheckServer stores the callback, starts iCheckTimeout and sends the
 * request, whose reply goes to OnServiceInfo. Problems pass through ShowPopup, whose close
 * handlers end in Answer. The timer stops once it finds _dataLoaded set.
 */
#include "game/online/UIServerChallengeCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/UrlOpener.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/Main.h"
#include "game/online/ChallengesWebService.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UIGenericPopUp.h"
#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

namespace {

constexpr float kDefaultTimeout = 15.0f;

}  // namespace

// Looked up on first use, and again on later calls while the reference is still empty.
ChallengesWebService* UIServerChallengeCheck::Service() {
  if (!_service) {
    Main* main = Main::Instance();
    _service = main ? main->ChallengesWebService() : nullptr;
  }
  return _service.get();
}

void UIServerChallengeCheck::CheckServer(std::function<void(bool)> callback) {
  _dataLoaded = false;
  _callback = std::move(callback);
  // The reply below captures this number, so a late reply to check 1 is dropped once check 2 has
  // raised _check to 2.
  const int check = ++_check;
  ChallengesWebService* service = Service();
  StopCoroutine(_timeoutRoutine);
  // Started before the null test, because without a service the timer is all that is left to
  // answer the caller.
  _timeoutRoutine = StartCoroutine(iCheckTimeout(service ? service->Timeout() : kDefaultTimeout));
  if (!service) {
    Debug::LogError("UIServerChallengeCheck: no challenge facade; the check ends by its time-out");
    return;
  }
  Ref<UIServerChallengeCheck> self(this);
  service->GetServiceInfo([self, check](sServerState state) {
    UIServerChallengeCheck* me = self.get();
    if (me && me->_check == check) me->OnServiceInfo(state);
  });
}

void UIServerChallengeCheck::OnServiceInfo(const sServerState& state) {
  auto problem = [this](bool) { OnProblemPopupClosed(false); };
  // The order decides: with both error and no_available set, only the server error is shown.
  if (state.error) {
    ShowPopup("txtServerErrorTitle", "txtServerErrorDesc", problem);
  } else if (state.no_conection) {
    ShowPopup("txtNoInternetTitle", "txtNoInternetDesc", problem);
  } else if (state.no_available) {
    ShowPopup("txtWebServiceOfflineTitle", "txtWebServiceOfflineDesc", problem);
  } else if (state.no_compatible) {
    ShowPopup("txtActualizarJuegoTitle", "txtActualizarJuegoDesc", [this](bool accepted) { OnUpdatePopupClosed(accepted); });
  } else {
    _dataLoaded = true;
    Answer(true);
  }
}

Routine UIServerChallengeCheck::iCheckTimeout(float timeout) {
  float timer = 0.0f;
  // A headless run's frames do not follow the clock: the reply is given
  // as much wall time too.
  const WallDeadline wall(timeout);
  for (;;) {
    if (_dataLoaded) co_return;
    timer += Time::unscaledDeltaTime();
    // With a 15 s timeout and 0.5 s frames, frame 30 reaches exactly 15 and waits on; frame 31
    // fires if the wall time has passed too.
    if (timer > timeout && wall.passed()) {
      _dataLoaded = true;
      ShowPopup("txtTimeOutTitle", "txtTimeOutDesc", [this](bool accepted) { OnTimeoutPopupClosed(accepted); });
      co_return;
    }
    co_await NextFrame();
  }
}

void UIServerChallengeCheck::OnProblemPopupClosed(bool) {
  _dataLoaded = true;
  Answer(false);
}

void UIServerChallengeCheck::OnUpdatePopupClosed(bool accepted) {
  // Opening the store page does not make the running game compatible, so the answer is no either
  // way.
  if (accepted) UrlOpener::OpenURL(RemotePropertyKeys::GameStorePage());
  _dataLoaded = true;
  Answer(false);
}

void UIServerChallengeCheck::OnTimeoutPopupClosed(bool) { Answer(false); }

void UIServerChallengeCheck::ShowPopup(const char* titleKey, const char* descriptionKey,
                                       std::function<void(bool)> closed) {
  _shownTitleKey = titleKey;
  GuiManager* gui = GuiManager::Instance();
  GameObject* screen = gui ? gui->AddGui("UiGenericPopUp") : nullptr;
  UIGenericPopUp* popup = screen ? screen->GetComponent<UIGenericPopUp>() : nullptr;
  if (!popup) {
    // Nobody can close a popup that is not there: answer as if it closed.
    Debug::LogError(std::string("UIServerChallengeCheck: the popup ") + titleKey + " could not be shown");
    closed(false);
    return;
  }
  Ref<UIServerChallengeCheck> self(this);
  popup->SetProperties(ePopUpType::Warning, LanguageSettings::GetString(titleKey),
                       LanguageSettings::GetString(descriptionKey), [self, closed](bool accepted) {
                         // The popup can outlive this component and closed holds a bare this, so
                         // it runs only while the Ref still resolves.
                         if (self.get()) closed(accepted);
                       });
}

void UIServerChallengeCheck::Answer(bool yes) {
  // Moved out before the call: a second Answer finds nothing to call, and a callback that starts a
  // new CheckServer does not lose the one it stores.
  std::function<void(bool)> callback = std::move(_callback);
  _callback = nullptr;
  if (callback) callback(yes);
}
