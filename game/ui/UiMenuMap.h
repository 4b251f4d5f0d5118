#pragma once
// "UiMenuMap", the mode choice of the menu: a wide map that scrolls
// sideways, on which the player picks endless, a race against the computer
// bike (training), multiplayer or story and, in story, one of the numbered
// levels laid along a path. The panel of the chosen mode shows its options;
// play starts the race (through the quick-match lobby for a quick match),
// back returns to the bike screen, and a rewarded video gives coins.
//
// While a first-play mode is imposed on a new player only that mode can be
// chosen; any other choice shows the locked popup. Every choice is written
// to the configuration at once, so it survives in the preferences.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SGameMode.h"
#include "game/ui/UiMenuMap_ModesButtonsManager.h"

class ScrollRectEnsureVisible;
class StringLanguageSettings;
class UiMenuMap_LevelButtonsManager;
class UiMenuMap_Panel_Configurations;
class UiMenuMap_Panel_Multiplayer;
class UiMenuMap_Panel_StoryLevel;
class UiMenuMap_Panel_StoryMode;
struct StoryModeLevel;

class UiMenuMap : public engine::MonoBehaviour {
 public:
  using eActiveMode = ::eActiveMode;
  static constexpr int kFinishedTutorial = 3;

  // ---- authored ----
  engine::Ref<ScrollRectEnsureVisible> _Scroll_Center;
  engine::Ref<UiMenuMap_Panel_StoryLevel> _Panel_StoryLevel;
  engine::Ref<UiMenuMap_Panel_Multiplayer> _Panel_Multiplayer;
  engine::Ref<UiMenuMap_Panel_Configurations> _Panel_Configurations;
  engine::Ref<UiMenuMap_Panel_StoryMode> _Panel_StoryMode;
  engine::Ref<UiMenuMap_LevelButtonsManager> _StoryLevelsButtonsManager;
  engine::Ref<UiMenuMap_ModesButtonsManager> _ModesButtonsManager;
  engine::Ref<engine::GameObject> _ButtonsStoryLevels;
  engine::Ref<StringLanguageSettings> _textTitle;
  engine::Ref<StringLanguageSettings> _textDesc;
  engine::Ref<engine::GameObject> _ButtonPlay;
  engine::Ref<engine::RectTransform> _ModesMapCenter;
  engine::Ref<engine::GameObject> _buttonVideoReward;
  engine::Ref<engine::Text> _quantity;

  // ---- what it shows ----
  eActiveMode ActivePanel() const { return _activePanel; }
  bool LevelSelected() const { return _levelSelected; }
  int ActiveLevel() const { return _activeLevel; }

  // ---- controls ----
  void OnEndlessSelected();
  void OnRaceIASelected();
  void OnMultiplayerSelected();
  void OnStoryModeSelected(bool withAnim);
  void SelectStoryLevel(int nlevel);
  void OnPlay();
  void OnBack() { goBack(); }
  void goBack();
  void WatchVideo();

  void CenterMap(engine::RectTransform* item);
  void CenterMap(int nLevel);
  void SetButtons(eActiveMode mode, bool blockall);
  void SetTitle(const StoryModeLevel& level);
  void SetTitle(eGameMode game, eRaceMode race);
  void goQuickmatch();
  void onAdRewardedClosed(bool rewarded);

  void Start() override;
  void Update() override;

 private:
  bool FirstPlayActive() const { return _FirstActiveMode.Active; }
  // Whether the imposed first-play mode forbids this choice.
  bool StoryLocked() const;
  bool EndlessLocked() const;
  bool TrainingLocked() const;
  bool MultiplayerLocked() const;
  void ShowLockedPopup() const;
  void DefaultMode();
  void ShowVideoButton();
  void Trigger(const char* name);
  void ShowPlay(bool shown);
  // Starts the exit routine once; false when the screen is leaving already.
  bool Leave(std::string target);
  engine::Routine animAndChangeGui(std::string targetGui);

  int _coins = 0;
  bool _viewingVideoReward = false;
  engine::Ref<engine::Animator> _animator;
  bool _animating = false;
  eActiveMode _activePanel = eActiveMode::unasigned;
  bool _onlyShowPanel = false;
  int _activeLevel = 0;
  SGameMode _FirstActiveMode;
  bool _levelSelected = false;
  bool _leaving = false;  // a second tap on a way out acts once
};
