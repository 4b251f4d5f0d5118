#pragma once
// "UiMotoSelection", the garage's bike screen: every bike of the game as a
// 3D model in front of the backdrop, paged through with a snap list of bike
// buttons; the bike's four stat bars, its paints and upgrade prices; unlock
// with a free-bike ticket or coins; coins for a rewarded video; and the way
// on to the rider screen, the mode screen, the store or back to the main
// menu. The paint picker (UiMotoColors) and the price badges
// (UiMoto_UpgradesCoins) sit on the same screen; the menu tutorial drives
// it while it runs (setInTutorial, ShownTutorialCoins).
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/core/eAccesory.h"
#include "game/core/eBike.h"
#include "game/ui/GarageStage.h"
#include "game/ui/LevelBar.h"

class CarController;
class DragMouseOrbit;
class StringLanguageSettings;
class TransactionVirtual;
class UiMotoColors;
class UiMoto_UpgradesCoins;

class UiMotoSelection : public engine::MonoBehaviour {
 public:
  // The bikes in the order the list shows them.
  static constexpr std::array<eBike, kBikeCount> kBikeOrder = {
      eBike::Vespa,         eBike::YamahaXmax,         eBike::YamahaXv750,       eBike::VespaTurbo,
      eBike::HondaXR650L,   eBike::KTMDakar,           eBike::HondaVt750,        eBike::DucatiMini,
      eBike::HusqvarnaNuda, eBike::HusqvarnaVitpilen,  eBike::JohammerJ1,        eBike::KawasakiVn900,
      eBike::HarleyChopper, eBike::HarleyFXDR,         eBike::YamahaYZR,         eBike::BmwR1200,
      eBike::DucatiM1200,   eBike::YamahaR1,           eBike::DucatiPanigale1199, eBike::Confederate,
      eBike::LotusC01,
  };
  static constexpr int kFinishedTutorial = 3;
  static constexpr float kCenterDelay = 0.01f;

  // ---- authored ----
  engine::Ref<engine::HorizontalScrollSnap> _hsp;
  engine::Ref<engine::GameObject> _btnPlay;
  engine::Ref<engine::GameObject> _btnBack;
  engine::Ref<engine::GameObject> _btnBuy;
  engine::Ref<engine::GameObject> _btnStore;
  engine::Ref<engine::GameObject> _btnCharacter;
  engine::Ref<engine::GameObject> _btnGet;
  engine::Ref<engine::GameObject> _buttonVideoReward;
  engine::Ref<engine::Text> _quantity;
  engine::Ref<StringLanguageSettings> _txtGetBike;
  engine::Ref<engine::Text> _textCoins;
  engine::Ref<engine::GameObject> _btnPrefab;  // carries ButtonMoto
  engine::Ref<LevelBar> _levelSpeed;
  engine::Ref<LevelBar> _levelHandling;
  engine::Ref<LevelBar> _levelBrake;
  engine::Ref<LevelBar> _levelNitro;
  engine::Ref<UiMotoColors> _uiMotoColors;
  int _rotSpeed = 50;  // hundredths of a degree a frame

  // ---- the bike on show ----
  eBike SelectedCarType() const { return _selectedCarType; }
  engine::GameObject* MotoSelected() const { return _MotoSelected.get(); }
  const std::vector<engine::Ref<engine::GameObject>>& motoList() const { return _motoList; }
  int StartIndex() const { return startIndex; }
  bool InTutorial() const { return _inTutorial; }

  void SelectMoto(eBike bike);
  void centerPage();
  void ShowBikeInfo();
  void ShownTutorialCoins();
  void OnDailyGift();

  // ---- buttons ----
  void goGetFreeBike();
  void goBuyMoto();
  void WatchVideo();
  void goNext();
  void goPlay();
  void goCharacter();
  void goBack();
  void goStore();
  void goBuyUpgradeSpeed();
  void goBuyUpgradeHandling();
  void goBuyUpgradeBrake();
  void goBuyUpgradeNitro();
  void goBuyPaintButtons(const engine::Color& color);
  void changeColor(const engine::Color& color);
  void setUpgradeCoins(eAccesory kind, bool owned);
  void setButtonsColors(const std::vector<engine::Color>& colors, const engine::Color& worn);
  void PressButton(const std::string& name);

  // ---- the drag area ----
  void dragMoto(const engine::PointerEventData& event);
  void resetRotation() { _lastPosition = {}; }
  void enableAutoRot(bool on) { _autoRot = on; }

  // The menu tutorial's buy step.
  void setInTutorial();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void iShowBikeInfo();
  void BuildModels();
  void BuildList();
  void RefreshCoins();
  void ShowRewardButton();
  void onAdRewardedClosed(bool ok);
  void BuyMotoCallback(eBike bike, TransactionVirtual& transaction, bool ok);
  void showGoCharacterSelection();
  void buyUpgrade(eAccesory kind);
  void buyPaint();
  void buyUpgradeCallback(eBike bike, bool ok);
  bool Owned(eBike bike) const;
  CarController* SelectedController() const;
  // Starts leaving (once): the departure, then the exit animation and
  // `target`.
  bool Leave(const std::string& target);
  engine::Routine iArrival();
  engine::Routine iDeparture();
  engine::Routine iShowInfoNextFrame();
  engine::Routine iWaitAnimatorForTutorial();

  int _coins = 0;
  bool _viewingVideoReward = false;
  std::vector<engine::Ref<engine::GameObject>> _motoList;
  bool _autoRot = true;
  engine::Color _color{0.0f, 0.0f, 0.0f, 1.0f};
  int startIndex = 0;
  std::vector<eBike> bikes;
  float _maxEngineLevel = 0.0f;
  float _maxBrakeLevel = 0.0f;
  float _maxNitroLevel = 0.0f;
  float _maxHandlingLevel = 0.0f;
  eAccesory _BuyedAccesory = eAccesory::Speed;
  int _nextBuyedAaccesoryIndex = 0;
  engine::Ref<DragMouseOrbit> _dragMouseOrbit;
  eBike _selectedCarType = eBike::Vespa;
  engine::Ref<engine::GameObject> _MotoSelected;
  engine::Ref<engine::GameObject> _orbitTarget;
  GarageStage _stage;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Animator> _animator;
  float _aspect = 16.0f / 9.0f;
  bool _inTutorial = false;
  engine::Vector3 _lastPosition;
  bool _leaving = false;  // a second tap on a way out acts once
  engine::Subscription _dailyGift;
};
