#pragma once
// The menu scene's first-time guide: it listens to the screen manager and,
// as the player reaches the bike screen, the profile and the rider screen,
// gives the coins for a first bike and a first rider, covers the other
// buttons while it explains, and ends when a mode screen opens. Its step is
// the preference "LastTutorialState", so it resumes after a restart. The
// main menu may skip it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/IUiListener.h"

#include <functional>
#include <string>

class MenuTutorial : public engine::MonoBehaviour, public IUiListener {
 public:
  enum class eTutorialState : int { eMenuPlay = 0, eMotoSelection = 1, eCharacterSelection = 2, finished = 3 };

  static constexpr float kPopupDelay = 1.23f;

  // Found by type in the scene on first use and kept.
  static MenuTutorial* Instance();

  static eTutorialState GetState();
  static void SetState(eTutorialState state);

  void onUiAdded(std::string pValue) override;
  void onUiRemove(std::string pValue) override;

  // Ends the tutorial at once, granting a first bike and rider where none
  // is owned.
  void SkipTutorial();
  // The answers of the tutorial's popups (either answer).
  void OnMotoSelectionEntry(bool answer);
  void OnCharacterSelectionEntry(bool answer);
  void ShowPopup() {}

  int FirstBikeValue() const { return _firstBikeValue; }
  int FirstCharacterValue() const { return _firstCharacterValue; }

  void Start() override;
  void OnDestroy() override;

 private:
  // Waits `delay` seconds of game time, then opens `screen` as a Notification
  // popup with the title's text and `description`.
  engine::Routine iAddGui(float delay, std::string screen, std::string titleKey, std::string description,
                          std::function<void(bool)> callback);
  engine::Routine iInit();
  // Tops the coins up to `price`: the whole price when the stock is below.
  void TopUp(int price);
  // Covers the other buttons ("UiBlockButtons").
  void Block();
  // 1.23 s later, the tutorial popup with the key's text filled by `price`.
  void Explain(const char* key, int price, void (MenuTutorial::*answer)(bool));
  void End();

  static engine::Ref<MenuTutorial> s_instance;

  bool _initialized = false;
  bool _listenerAdded = false;
  int _firstBikeValue = 0;
  int _firstCharacterValue = 0;
  bool _ended = false;
};
