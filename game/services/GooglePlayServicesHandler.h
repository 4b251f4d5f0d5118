#pragma once
// The game's entry to the games service: set-up, sign-in with a 15 s
// time-out (wall time: the service answers from outside the frame loop),
// sign-out, the player's name, the privacy page, and its two parts,
// achievements and the spender category.
//
// A sign-in answers once: with the service's result, or false when 15 s pass
// first. Login answers true at once when the service already has a
// signed-in player; a Login while a sign-in is pending waits for the same
// answer. "GPSLoginCanceled" records a refused sign-in or a sign-out, so the
// next start-up does not ask again. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/services/GooglePlayServicesAchievements.h"
#include "game/services/GooglePlayServicesEvents.h"
#include "game/services/GooglePlayServicesPlayerStats.h"
#include "game/services/LoginDelegate.h"

class GooglePlayServicesHandler : public engine::MonoBehaviour {
 public:
  static constexpr double kSignInTimeoutSeconds = 15.0;
  static constexpr const char* kDefaultPrivacyPolicy = "https://www.kyrel.example/privacy-policy/";

  GooglePlayServicesHandler() = default;
  GooglePlayServicesHandler(const GooglePlayServicesHandler& other)
      : MonoBehaviour(other), PlayerStats(other.PlayerStats) {}

  static GooglePlayServicesHandler* Instance() { return s_instance; }

  void Awake() override;
  void OnDestroy() override;

  void Init();
  void Login(LoginDelegate callback);
  void SingOut();
  bool Logued() const;
  std::string getUserName() const;
  void ShowPrivacyPolicy();
  void OnInvitationReceived(bool) {}

  // Authored reference to the spender-category component.
  engine::Ref<GooglePlayServicesPlayerStats> PlayerStats;
  GooglePlayServicesEvents Events;
  GooglePlayServicesAchievements Achievements;

 private:
  void Autenticate();
  void OnAuthenticated(bool success, const std::string& message);
  void Answer(bool result);
  engine::Routine iTimeout();

  static GooglePlayServicesHandler* s_instance;

  bool _waiting = false;
  // Every caller waiting for the pending sign-in.
  std::vector<LoginDelegate> _Ext_LoginCallback;
  bool _autenticated = false;
  bool _initialized = false;
  engine::RoutineHandle timeoutRoutine_;
};
