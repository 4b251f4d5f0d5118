#pragma once
// "UiGameOptions" in its two uses. In the menu scene it is the options
// screen: language, sound, music, controls, the cloud save and load, the
// privacy page and the consent review. In the race scene (a race controller
// exists) it is the pause screen: resume, restart, surrender, back to the
// menu, and the same switches.
//
// Opening it writes nothing: the language shown is the current one (English
// for a language the game does not offer) and only the language button
// changes it. The controls choice is kept on the screen and written only
// when the screen is left, and only when it differs from the stored one.
//
// Leaving a race from here (restart, menu) first shows spenders a pushed
// offer when one is due, and everyone else the end-of-race advert; the
// action runs when either is over. Answers that arrive late (a cloud save's
// result, a sign-in, an offer's answer) are dropped once the screen is gone
// or hidden.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/eControls.h"
#include "game/services/ePlayerStatType.h"
#include "game/store/eStoreId.h"
#include "game/ui/localisation/SystemLanguage.h"

class UiGameOptions : public engine::MonoBehaviour {
 public:
  // The offer before leaving waits this much real time, whatever the time
  // scale of the paused race.
  static constexpr float kOfferDelaySeconds = 1.0f;

  // ---- authored ----
  engine::Ref<engine::GameObject> _btnResume;
  engine::Ref<engine::GameObject> _btnRrestart;
  engine::Ref<engine::GameObject> _btnSurrender;
  engine::Ref<engine::GameObject> _btnSoundEnabled;
  engine::Ref<engine::GameObject> _btnSoundDisabled;
  engine::Ref<engine::GameObject> _btnMusicEnabled;
  engine::Ref<engine::GameObject> _btnMusicDisabled;
  engine::Ref<engine::GameObject> _btnInput1On;  // tilt
  engine::Ref<engine::GameObject> _btnInput1Off;
  engine::Ref<engine::GameObject> _btnInput2On;  // buttons
  engine::Ref<engine::GameObject> _btnInput2Off;
  engine::Ref<engine::GameObject> _TitlePause;
  engine::Ref<engine::GameObject> _TitleOptions;
  engine::Ref<engine::Text> _txtSave;
  engine::Ref<engine::GameObject> _btnEn;
  engine::Ref<engine::GameObject> _btnEs;
  engine::Ref<engine::GameObject> _btnPt;
  engine::Ref<engine::GameObject> _btnDe;
  engine::Ref<engine::GameObject> _btnFr;
  engine::Ref<engine::GameObject> _btnRu;
  engine::Ref<engine::GameObject> _btnIt;
  engine::Ref<engine::GameObject> _cloudOptions;
  engine::Ref<engine::GameObject> _consentButton;
  // The way back to the menu from a race; the options of the menu hide it.
  engine::Ref<engine::GameObject> _btnMenu;

  // ---- bound to the screen's buttons ----
  void goBack();
  void goRestart();
  void goSurrender();
  void goMenu();
  void changeSound();
  void changeMusic();
  void changeControls1();
  void changeControls2();
  void changeLenguage();
  void SaveGame();
  void OpenSavedGame();
  void ShowSavedGames();
  void goPrivacy();
  void goReviewConsent();

  // Sets the controls choice being edited and shows it.
  void setInputMode(eControls mode);
  // Which buttons and titles show: `menu` for the options screen.
  void setOptions(bool menu);
  void setControlsButtons();
  // Shows the flag of the current language (English for one not offered);
  // it changes no setting.
  void setFlag();
  void showSaveDate();

  // The language after `current` in the button's cycle; English after one
  // that is not offered.
  static SystemLanguage NextLanguage(SystemLanguage current);

  bool inGame() const { return _inGame; }
  eControls inputMode() const { return _inputMode; }
  bool acceptsPresses() const { return _enabled; }

  void Start() override;
  void Update() override;

 private:
  // Writes the controls choice when it differs from the stored one.
  void checkControlsChanged();
  // Runs `action` after the offer or the advert the player's category gets.
  void LeaveRule(void (UiGameOptions::*action)());
  engine::Routine iPushOffer();
  void OfferAnswer(eStoreId pack, bool granted);
  void RunWaitingAction();
  void RestartAction();
  void MenuAction();
  void SetSoundButtons();
  // The shown flag of a language the game offers, else none.
  engine::GameObject* FlagOf(SystemLanguage language) const;
  void OpenCloudQuestion(bool save);
  void StartSave();
  void StartLoad();
  // Still showing: a late answer is for this screen.
  bool Showing() const;

  bool _inGame = false;
  bool _enabled = true;  // back and surrender act once
  eControls _inputMode = eControls::Tilt;
  ePlayerStatType _PlayerStatType = ePlayerStatType::uncategorized;
  bool _restartPressed = false;
  bool _menuPressed = false;
};
