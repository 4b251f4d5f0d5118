#pragma once
// The store screen "UiStore": the packs of the player's spender category in
// a horizontally snapping row, one store button each, and the player's coins
// and revive lives. It opens on page 1 and scrolls only with more than three
// buttons; starter packs show while their store window is open and neither
// they nor the coin multiplier once owned. The row is rebuilt after every
// grant and video. Leaving plays "exit" and goes back to the selection
// screen that opened the store.
//
// While a button waits for a grant, an offer popup or a video, the screen
// takes no presses (`active`), its back included.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Text.h"
#include "game/services/ePlayerStatType.h"
#include "game/store/eStoreId.h"

class ButtonStoreObj;

class UiStore : public engine::MonoBehaviour {
 public:
  // Buttons shown at once; with more the row scrolls.
  static constexpr int kVisibleButtons = 3;

  // ---- authored ----
  engine::Ref<engine::Text> _textCoins;
  engine::Ref<engine::Text> _textLives;
  engine::Ref<engine::HorizontalScrollSnap> _hsp;
  engine::Ref<engine::GameObject> _itemPrefab;
  engine::Ref<engine::GameObject> _removeAds;

  engine::HorizontalScrollSnap* Hsp() const { return _hsp.get(); }

  void GetPlayerStatTypeCallback(ePlayerStatType type);
  void createScroll();
  void Refresh();
  // The back button, and the back key while in front.
  void goBack();

  ePlayerStatType playerStatType() const { return _playerStatType; }
  // The pack order last received from the offer manager.
  std::vector<eStoreId> ItemsList;
  // The buttons of the row, in order.
  std::vector<ButtonStoreObj*> Buttons() const;

  bool active = true;

  void Awake() override;
  void Update() override;

 private:
  engine::Routine animAndChangeGui();
  void RefreshTexts();
  void RemoveButtons();

  ePlayerStatType _playerStatType = ePlayerStatType::uncategorized;
  engine::Ref<engine::Animator> _animator;
  bool _leaving = false;  // the exit routine runs once
};
