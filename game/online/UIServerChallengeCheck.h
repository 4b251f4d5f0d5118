#pragma once
// The check before every challenge operation that needs the web service:
// asks the challenge facade for the service information, shows the first
// problem found as a warning popup, and answers its caller once: yes at
// once when the service is reachable, healthy and compatible, no when the
// problem's popup (or the time-out's) closes. One sits in the menu scene;
// callers find it by type at each call.
//
// The time-out counts unscaled frame time from the call and fires on the
// first frame that takes it strictly above the facade's Timeout (15 s),
// once as much wall time has passed too (headless frames run ahead of the
// clock, and the reply comes over the network).
// Each check has its own timer; a check replaces a pending one, whose
// caller is then never answered.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ChallengesWebService;
struct sServerState;

class UIServerChallengeCheck : public engine::MonoBehaviour {
 public:
  // Found through Main::ChallengesWebService when left empty.
  engine::Ref<ChallengesWebService> _service;

  void CheckServer(std::function<void(bool)> callback);
  engine::Routine iCheckTimeout(float timeout);

  // The popups' close answers.
  void OnProblemPopupClosed(bool accepted);
  void OnUpdatePopupClosed(bool accepted);
  void OnTimeoutPopupClosed(bool accepted);

  // The title key of the last popup this check showed ("" before any).
  const std::string& ShownTitleKey() const { return _shownTitleKey; }

 private:
  ChallengesWebService* Service();
  void OnServiceInfo(const sServerState& state);
  void ShowPopup(const char* titleKey, const char* descriptionKey, std::function<void(bool)> closed);
  void Answer(bool yes);

  bool _dataLoaded = false;
  std::function<void(bool)> _callback;
  // Replies of earlier checks are not this one's.
  int _check = 0;
  engine::RoutineHandle _timeoutRoutine;
  std::string _shownTitleKey;
};
