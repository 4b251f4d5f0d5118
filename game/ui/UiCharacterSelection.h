#pragma once
// "UiCharacterSelection", the garage's rider screen: every rider as a 3D
// model in front of the backdrop, in two snap lists of rider buttons (male
// and female) behind two tabs; unlock with a free-rider ticket or coins;
// coins for a rewarded video; and the way on to the mode screen, back to the
// bike screen, the store or the main menu. The twin of the bike screen: the
// same staging, leaving and purchase helpers. The menu tutorial drives it
// while it runs (setInTutorial, ShownTutorialCoins).
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/core/eDriver.h"
#include "game/ui/GarageStage.h"

class StringLanguageSettings;
class TransactionVirtual;

class UiCharacterSelection : public engine::MonoBehaviour {
 public:
  // The riders in the order the lists show them; each goes to the male or
  // the female list by its template's flag, keeping this order.
  static constexpr std::array<eDriver, kDriverCount> kDriverOrder = {
      eDriver::DriverMale1,   eDriver::DriverMale2,    eDriver::DriverMale3,        eDriver::DriverMaleNightowl,
      eDriver::DriverMaleAstronaut, eDriver::DriverMale4, eDriver::DriverMale5,     eDriver::DriverMale6,
      eDriver::DriverMale7,   eDriver::DriverMale8,    eDriver::DriverMale9,        eDriver::DriverMale10,
      eDriver::DriverMale11,  eDriver::DriverMale12,   eDriver::DriverMale13,       eDriver::DriverMale14,
      eDriver::DriverMale15,  eDriver::DriverFemale1,  eDriver::DriverFemale2,      eDriver::DriverFemale3,
      eDriver::DriverFemaleSuvane, eDriver::DriverFemale4, eDriver::DriverFemale5,  eDriver::DriverFemale6,
      eDriver::DriverFemale7, eDriver::DriverFemale8,  eDriver::DriverFemale9,      eDriver::DriverFemale10,
      eDriver::DriverFemale11, eDriver::DriverFemale12, eDriver::DriverFemale13,    eDriver::DriverFemale14,
      eDriver::DriverFemale15,
  };
  static constexpr int kFinishedTutorial = 3;
  static constexpr float kCenterDelay = 0.1f;

  // ---- authored ----
  engine::Ref<engine::HorizontalScrollSnap> _hspMale;
  engine::Ref<engine::HorizontalScrollSnap> _hspFemale;
  engine::Ref<engine::GameObject> _btnPrefab;  // carries ButtonCharacter
  engine::Ref<engine::Text> _textCoins;
  engine::Ref<engine::GameObject> _btnPlay;
  engine::Ref<engine::GameObject> _btnBack;
  engine::Ref<engine::GameObject> _btnMoto;
  engine::Ref<engine::GameObject> _btnBuy;
  engine::Ref<engine::GameObject> _btnStore;
  engine::Ref<engine::GameObject> _priceCoins;
  engine::Ref<engine::Text> _textPrice;
  engine::Ref<engine::GameObject> _btnGet;
  engine::Ref<StringLanguageSettings> _txtGetDriver;
  engine::Ref<engine::GameObject> _buttonVideoReward;
  engine::Ref<engine::Text> _quantity;

  // The lists play the scroll sound once one of them changed page twice.
  bool soundInitialized = false;

  engine::HorizontalScrollSnap* HspMale() const { return _hspMale.get(); }
  engine::HorizontalScrollSnap* HspFemale() const { return _hspFemale.get(); }

  // ---- the rider on show ----
  eDriver SelectedCharacterType() const { return _selectedCharacterType; }
  engine::GameObject* SelectedCharacter() const { return _selectedCharacter.get(); }
  const std::vector<engine::Ref<engine::GameObject>>& characterList() const { return _characterList; }
  const std::vector<eDriver>& Drivers() const { return drivers; }
  int StartIndexMale() const { return startIndexMale; }
  int StartIndexFemale() const { return startIndexFemale; }
  bool SelectedIsMale() const { return _selectedIsMale; }
  bool InTutorial() const { return _inTutorial; }

  void instantiateCharacter(eDriver rider);
  void centerPage();
  void SelectMaleDrivers();
  void SelectFemaleDrivers();
  void RefreshButtons(bool owned);

  // ---- buttons ----
  void goGetFreeDriver();
  void goBuyDriver();
  void WatchVideo();
  void goNext();
  void goMoto();
  void goBack();
  void goStore();
  // The answer of the tutorial's popup after the first rider purchase.
  void goModeSelection(bool answer);
  void pressButton(const std::string& name);

  // ---- the drag area ----
  void dragDriver(const engine::PointerEventData& event);
  void resetRotation() { _lastPosition = {}; }

  // ---- the menu tutorial and the daily gift ----
  void setInTutorial();
  void ShownTutorialCoins();
  void OnDailyGift();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void BuildModels();
  void BuildLists();
  void RefreshCoins();
  void ShowRewardButton();
  void onAdRewardedClosed(bool ok);
  void goBuyDriverCallback(eDriver rider, TransactionVirtual& transaction, bool ok);
  bool Owned(eDriver rider) const;
  // Starts leaving (once): the exit animation, then `target`.
  bool Leave(const std::string& target, bool depart);
  void SelectList(bool male);
  void GoToPage(engine::HorizontalScrollSnap* list, int page);
  engine::Routine iArrival();
  engine::Routine iDeparture();
  engine::Routine iWaitAnimatorForTutorial();

  int _coins = 0;
  bool _viewingVideoReward = false;
  std::vector<engine::Ref<engine::GameObject>> _characterList;
  eDriver _selectedCharacterType = eDriver::DriverMale1;
  engine::Ref<engine::GameObject> _selectedCharacter;
  int startIndexMale = 0;
  int startIndexFemale = 0;
  bool _selectedIsMale = true;
  std::vector<eDriver> drivers;
  GarageStage _stage{{-10.0f, 0.0f, -2.5f}, {-0.1f, -0.2f, -2.5f}, {0.0f, 180.0f, 0.0f}};
  engine::Ref<engine::Camera> cam;
  float _aspect = 16.0f / 9.0f;
  engine::Ref<engine::Animator> _animator;
  bool _inTutorial = false;
  engine::Vector3 _lastPosition;
  bool _leaving = false;  // a second tap on a way out acts once
  engine::Subscription _dailyGift;
};
