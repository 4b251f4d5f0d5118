#pragma once
// "UiPlay", the main menu over the garage. At opening it greets the player
// (custom-pack offer or daily gift, then the one-time news popup about new
// bikes), keeps a light that shows whether the games service is signed in,
// and lets the cross-promotion view show (the screen's
// CrossPromotionMenuLink opens it). Play leads a new player into the demo
// race or the menu tutorial, everybody else to the bike or rider screen;
// the other buttons open options, quests, the games service's screens,
// sign-in, sharing, rating, the controls tutorial and the exit question.
//
// `_active` guards the buttons that leave the screen: the first press of one
// clears it for good, except that a "no" to the exit question restores it.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/format/TimeSpan.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Quest;

class UiPlay : public engine::MonoBehaviour {
 public:
  static constexpr const char* kGamesPlayedPref = "games_played";
  static constexpr const char* kPopupNewMotoPref = "popup_new_moto";
  static constexpr const char* kShareMessage = "Hey! I'm playing Redline. Get your motorcycle and let's ride!";
  static constexpr int kTutorialFinished = 3;

  // ---- authored ----
  engine::Ref<engine::GameObject> _questContainer;
  engine::Ref<engine::GameObject> _questCountContainer;
  engine::Ref<engine::Text> _questText;
  engine::Ref<engine::Text> _questCountText;
  engine::Ref<engine::Image> _questIcon;
  engine::Ref<engine::Image> _gpgConected;

  // ---- buttons ----
  void goPlay();
  void goExit();
  void goConfiguration();
  void goQuests();
  void goAchievements();
  void goLeaderboard();
  void goConectGPS();
  void goShare();
  void goRate();
  void goTutorial();
  void ResetPopUpMoto();

  // ---- popup answers ----
  void PopupDemoRaceCallback(bool yes);
  void PopupGoTutorialCallback(bool yes);
  void Exit(bool yes);
  void ExitCallback();
  // What the exit ad's close report runs: the quit plugin closes the app.
  static void ExitCallbackStatic();

  void SetColorGPGConected();
  void ShowPopUpNewMoto();
  void showQuestCount();
  void buyStarterCallback(bool granted);
  bool ShowStarterFromNotification() { return false; }

  bool active() const { return _active; }
  int questCount() const { return _questCount; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine iSetColorGPGConected();
  engine::Routine iQuestTime();
  void Leave(const std::string& target);

  std::shared_ptr<Quest> _lessTimeQuest;
  engine::TimeSpan _questTime;
  int _questCount = 0;
  bool _initialized = false;
  engine::Ref<engine::Animator> _animator;
  bool _active = true;
  bool _alreadyRaceCallback = false;
};
